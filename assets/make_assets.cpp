// Draws Plovix's window icon and start-up picture: `make-assets` builds and runs this program.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

// Used for the hexagon's corner angles, the rosette's even turns and the spiral's turn from
// degrees to radians.
constexpr double kPi = 3.14159265358979;

// The turtle seen from above, heading up, centred on (0, 0), about 2 x size wide.
void drawTurtle(QPainter& p, double size) {
    const QColor skin(120, 200, 90), shell(40, 130, 60), rim(20, 70, 30);
    p.setPen(QPen(rim, size * 0.06));
    p.setBrush(skin);
    // Four legs, one for each pairing of side (-1, 1) and y (-0.55, 0.55), each at x = ±0.78 ×
    // size. With the start-up picture's size 38, their centres sit at x ±29.6 and y ±20.9.
    for (int side : {-1, 1})
        for (double y : {-0.55, 0.55})
            p.drawEllipse(QPointF(side * 0.78 * size, y * size), 0.28 * size, 0.2 * size);
    // The head sits at negative y because y grows downward and the turtle faces up. It and the
    // tail are drawn before the shell so the shell covers where they join the body.
    p.drawEllipse(QPointF(0, -1.12 * size), 0.3 * size, 0.34 * size);
    p.drawEllipse(QPointF(0, 0.98 * size), 0.1 * size, 0.2 * size);
    p.setBrush(shell);
    // The shell is painted after the legs, head and tail, so it hides their inner halves and only
    // their outer ends show.
    p.drawEllipse(QPointF(0, 0), 0.85 * size, 0.95 * size);
    p.setPen(QPen(QColor(90, 180, 80), size * 0.05));
    p.setBrush(Qt::NoBrush);
    QPainterPath hex;
    // i runs to 6 inclusive so the seventh point lands back on the first and closes the outline.
    // The unequal radii (0.38 and 0.42) make the hexagon a little taller than wide.
    for (int i = 0; i <= 6; ++i) {
        const double a = kPi / 3 * i;
        const QPointF at(0.38 * size * std::cos(a), 0.42 * size * std::sin(a));
        i == 0 ? hex.moveTo(at) : hex.lineTo(at);
    }
    p.drawPath(hex);
    // The eyes are filled dots with no outline, just ahead of the head's centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(side * 0.12 * size, -1.22 * size), 0.05 * size, 0.05 * size);
}

// A Logo rosette: squares turned step by step, each in the next colour of a rainbow.
void drawRosette(QPainter& p, QPointF centre, double side, int squares) {
    for (int k = 0; k < squares; ++k) {
        // The squares are turned by equal shares of a full turn, so 36 squares step by 10 degrees
        // each.
        const double turn = 2 * kPi * k / squares;
        p.setPen(QPen(
            QColor::fromHsvF(static_cast<float>(k) / static_cast<float>(squares), 0.75f, 1.0f, 0.8f), 2));
        QPointF at = centre;
        double heading = turn;
        QPainterPath path(at);
        for (int s = 0; s < 4; ++s) {
            // Heading 0 moves straight up: x follows sin and y follows -cos because y grows
            // downward. drawSpiral uses the same convention.
            at += QPointF(side * std::sin(heading), -side * std::cos(heading));
            path.lineTo(at);
            // After each of the four sides the heading turns right by 90 degrees, so the path
            // closes back on the centre.
            heading += kPi / 2;
        }
        p.drawPath(path);
    }
}

// A square spiral, as FD n RT 91 with growing n draws it.
void drawSpiral(QPainter& p, QPointF centre, int steps) {
    QPointF at = centre;
    double heading = 0;
    for (int n = 1; n <= steps; ++n) {
        // Each segment is 1.6 × n long, so with 110 steps the last one is 176 pixels.
        const QPointF next = at + QPointF(1.6 * n * std::sin(heading), -1.6 * n * std::cos(heading));
        p.setPen(
            QPen(QColor::fromHsvF(std::fmod(0.5f + static_cast<float>(n) / 300.0f, 1.0f), 0.6f, 1.0f), 1.5));
        p.drawLine(at, next);
        at = next;
        // A turn of 91 rather than 90 degrees makes each round sit slightly rotated on the last,
        // which gives the twist.
        heading += 91 * kPi / 180;
    }
}

QImage startupPicture() {
    // The format has no alpha, so the sky fill below must cover every pixel.
    QImage image(1024, 768, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0, QColor(18, 10, 48));
    sky.setColorAt(0.6, QColor(70, 20, 100));
    sky.setColorAt(1, QColor(120, 40, 110));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    // A star grid every 32 pixels from (24, 24), with alpha 22 + (7x + 3y) % 20, in 22..41. For
    // example, at (24, 24): 168 + 72 = 240, 240 % 20 = 0, giving alpha 22.
    for (int y = 24; y < 768; y += 32)
        for (int x = 24; x < 1024; x += 32) {
            p.setBrush(QColor(255, 255, 255, 22 + (x * 7 + y * 3) % 20));
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
        }
    // The glow shares the rosette's centre (700, 330) and fades to fully transparent at radius
    // 300, the same as the drawn disc.
    QRadialGradient glow(QPointF(700, 330), 300);
    glow.setColorAt(0, QColor(255, 220, 120, 70));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(700, 330), 300, 300);
    // With no brush, the rosette squares and the track stay unfilled outlines.
    p.setBrush(Qt::NoBrush);
    drawRosette(p, QPointF(700, 330), 150, 36);
    drawSpiral(p, QPointF(200, 520), 110);

    // The turtle's track, ending at the turtle.
    QPainterPath track(QPointF(360, 700));
    // The curve ends at (640, 640), just behind the turtle placed at (680, 610) below.
    track.cubicTo(QPointF(460, 600), QPointF(560, 720), QPointF(640, 640));
    p.setPen(QPen(QColor(255, 255, 0), 4, Qt::DashLine, Qt::RoundCap));
    p.drawPath(track);
    // save and restore keep the turtle's translation and rotation away from the title text drawn
    // afterwards.
    p.save();
    p.translate(680, 610);
    // Qt's positive rotation turns clockwise on screen, so the turtle's upward heading points to
    // the upper right, along the track.
    p.rotate(45);
    drawTurtle(p, 38);
    p.restore();

    QFont title("Liberation Sans");
    title.setPixelSize(96);
    title.setBold(true);
    p.setFont(title);
    // The shadow is the same text in half-transparent black, drawn 4 pixels right and down, before
    // the white text that covers most of it.
    p.setPen(QColor(0, 0, 0, 120));
    // Right alignment puts the word's right edge near x 1000 in both passes, so the shadow offset
    // stays exactly 4 pixels.
    p.drawText(QRect(404, 644, 600, 110), Qt::AlignRight | Qt::AlignVCenter, "Plovix");
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(400, 640, 600, 110), Qt::AlignRight | Qt::AlignVCenter, "Plovix");
    return image;
}

QImage icon() {
    // Unlike the start-up picture, the icon keeps alpha. The transparent fill leaves the corners
    // outside the rounded square clear.
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 128);
    back.setColorAt(0, QColor(60, 30, 140));
    back.setColorAt(1, QColor(128, 0, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 22, 22);
    p.setPen(QPen(QColor(255, 255, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(18, 110), QPointF(18, 60), QPointF(50, 60), QPointF(50, 90)}));
    // There is no save here: the painter's transformation ends with the function, before the image
    // is returned.
    p.translate(80, 62);
    p.rotate(20);
    drawTurtle(p, 24);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before QGuiApplication is made, so the program draws text and
    // saves images with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without an argument the images go to the current folder.
    const char* folder = argc > 1 ? argv[1] : ".";
    const QString dir = QString::fromLocal8Bit(folder);
    // Because || short-circuits, the icon is not attempted when the start-up picture fails to
    // save. Either failure gives exit code 1.
    if (!startupPicture().save(dir + "/startup.png") || !icon().save(dir + "/icon.png")) {
        std::fprintf(stderr, "make_assets: cannot write into %s\n", folder);
        return 1;
    }
    return 0;
}
