// The command dispatcher: the line trimmed in place, then the closing steps that follow every
// line.
#include "commands/executor.h"

#include "commands/status_caption.h"
#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

void Executor(Workbench& wb, std::string& CommandLine) {
    CommandLine = trimmed(CommandLine);
    closingSteps(wb);
}

void closingSteps(Workbench& wb) {
    DrawingState& st = wb.state;
    skipping([&] { TurtlePos(wb, st.TurtleX, st.TurtleY, st.TurtleHeading); });
    if (st.DetailsOn) skipping([&] { TitleText(wb); });
    skipping([&] { wb.canvas->refresh(); });
}

} // namespace plovix
