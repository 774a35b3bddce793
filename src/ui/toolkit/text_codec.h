// Inside the toolkit: bytes of Windows text files as Unicode.
#pragma once

#include <QChar>
#include <QString>
#include <string_view>

namespace plovix {

// One byte of the Windows-1252 code page.
QChar windows1252(unsigned char byte);
// UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
QString decodeText(std::string_view bytes);

} // namespace plovix
