// Qt keys, modifiers and mouse buttons as the platform's codes, and key names as scripts write them.
#include "ui/toolkit/keycodes.h"

#include <array>
#include <string>
#include <utility>

namespace plovix {

namespace {

// Keys whose code is not their letter, digit or function-key number.
constexpr std::array<std::pair<int, int>, 22> kKeys{{
    {Qt::Key_Backspace, kKeyBack}, {Qt::Key_Tab, kKeyTab},           {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter},    {Qt::Key_Shift, kKeyShift},       {Qt::Key_Control, kKeyControl},
    {Qt::Key_Alt, kKeyAlt},        {Qt::Key_Escape, kKeyEscape},     {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, kKeyPageUp},  {Qt::Key_PageDown, kKeyPageDown}, {Qt::Key_End, kKeyEnd},
    {Qt::Key_Home, kKeyHome},      {Qt::Key_Left, kKeyLeft},         {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},    {Qt::Key_Down, kKeyDown},         {Qt::Key_Insert, kKeyInsert},
    {Qt::Key_Delete, kKeyDelete},  {Qt::Key_Backtab, kKeyTab},       {Qt::Key_Meta, 91},
    {Qt::Key_CapsLock, 20},
}};

// substr clamps to the text's length, so a text shorter than the prefix just compares unequal
// instead of throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

// Qt's codes for A to Z and 0 to 9 are their ASCII codes, as are the platform's, so they pass
// through unchanged; function keys keep their offset, so Qt::Key_F3 gives 112 + 2 = 114; anything
// else goes through the table, or gives 0.
int keyCodeFromQt(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kKeyF1 + (qtKey - Qt::Key_F1);
    // Both Return and Enter land on 13, and Backtab on Tab, so the table is not one to one.
    for (const auto& [qt, code] : kKeys)
        if (qt == qtKey) return code;
    return 0;
}

// Only upper-case letters pass through; F keys run 112 to 135, all 24 of them, though parseKeyName
// makes only 112 to 123.
int qtKeyFromKeyCode(int keyCode) {
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return keyCode;
    if (keyCode >= kKeyF1 && keyCode < kKeyF1 + 24) return Qt::Key_F1 + (keyCode - kKeyF1);
    // The first pair in table order wins, so 13 gives Key_Return and 9 gives Key_Tab, never
    // Key_Enter or Key_Backtab.
    for (const auto& [qt, code] : kKeys)
        if (code == keyCode) return qt;
    return 0;
}

// Bits 1, 2 and 4 for Shift, Ctrl and Alt; Meta and the keypad flag are dropped, so Ctrl+Alt gives
// 6.
int shiftFromQt(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Bits above 4 are ignored.
Qt::KeyboardModifiers qtFromShift(int shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift & 1) modifiers |= Qt::ShiftModifier;
    if (shift & 2) modifiers |= Qt::ControlModifier;
    if (shift & 4) modifiers |= Qt::AltModifier;
    return modifiers;
}

// Only one button is mapped at a time; back, forward and the others give 0.
int buttonFromQt(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Left and middle held together give 1 | 4 = 5.
int buttonsFromQt(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

Qt::MouseButton qtFromButton(int button) {
    switch (button) {
    case 1:
        return Qt::LeftButton;
    case 2:
        return Qt::RightButton;
    case 4:
        return Qt::MiddleButton;
    default:
        return Qt::NoButton;
    }
}

// Each of the three bits is mapped alone; any other bits are ignored.
Qt::MouseButtons qtFromButtons(int buttons) {
    Qt::MouseButtons result;
    for (const int button : {1, 2, 4})
        if (buttons & button) result |= qtFromButton(button);
    return result;
}

// Prefixes may come in any order and repeat (a repeat only sets its bit again); they and the names
// are matched case-sensitively.
std::optional<KeyStroke> parseKeyName(std::string_view name) {
    KeyStroke stroke;
    for (;;) {
        if (startsWith(name, "Shift+"))
            stroke.shift |= 1, name.remove_prefix(6);
        else if (startsWith(name, "Ctrl+"))
            stroke.shift |= 2, name.remove_prefix(5);
        else if (startsWith(name, "Alt+"))
            stroke.shift |= 4, name.remove_prefix(4);
        else
            break;
    }
    if (name == "Enter")
        stroke.keyCode = kKeyEnter;
    else if (name == "Esc")
        stroke.keyCode = kKeyEscape;
    else if (name == "Up")
        stroke.keyCode = kKeyUp;
    else if (name == "Down")
        stroke.keyCode = kKeyDown;
    else if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        stroke.keyCode = std::toupper(static_cast<unsigned char>(name[0]));
    else if (name.size() >= 2 && name[0] == 'F') {
        // Only one or two digits pass, so stoi cannot throw or overflow here; "F09" gives 9, key
        // 120.
        const std::string digits(name.substr(1));
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2)
            return std::nullopt;
        const int n = std::stoi(digits);
        // Only F1 to F12 are named, though the other conversions reach F24.
        if (n < 1 || n > 12) return std::nullopt;
        stroke.keyCode = kKeyF1 + n - 1;
    } else
        return std::nullopt;
    return stroke;
}

} // namespace plovix
