// Windows-1252 and UTF-8 text as Unicode.
#include "ui/toolkit/text_codec.h"

#include <QStringDecoder>
#include <array>

namespace plovix {

namespace {
// 0x80..0x9F of Windows-1252; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QChar windows1252(unsigned char byte) {
    // Bytes 0x80 to 0x9F are looked up in the table, so 0x85 gives kHigh[5]; every other byte
    // becomes the code point of the same value, so 0xE9 gives U+00E9.
    return byte >= 0x80 && byte < 0xA0 ? QChar(kHigh[byte - 0x80]) : QChar(static_cast<char16_t>(byte));
}

QString decodeText(std::string_view bytes) {
    // Stateless: no state carries over between calls, so this one call judges the whole input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // A single invalid sequence anywhere sends the whole text down the Windows-1252 path.
    if (!utf8.hasError()) return text;
    text.clear();
    // Each byte becomes exactly one UTF-16 unit, so this reserves the final length.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes)
        text += windows1252(static_cast<unsigned char>(c));
    return text;
}

} // namespace plovix
