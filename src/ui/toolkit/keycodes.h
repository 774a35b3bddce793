// The platform's virtual key codes and modifier state, from Qt's keys and back, and key names as
// scripts write them ("Enter", "F9", "Ctrl+A").
#pragma once

#include <Qt>
#include <optional>
#include <string_view>

namespace plovix {

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112; // F1..F12 are 112..123

// 0 for a key that has no code.
int keyCodeFromQt(int qtKey);
int qtKeyFromKeyCode(int keyCode);
int shiftFromQt(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtFromShift(int shift);
int buttonFromQt(Qt::MouseButton button);
int buttonsFromQt(Qt::MouseButtons buttons);
Qt::MouseButton qtFromButton(int button);
Qt::MouseButtons qtFromButtons(int buttons);

struct KeyStroke {
    int keyCode = 0;
    int shift = 0;
};
// "Enter", "Esc", "Up", "Down", "F1".."F12", a letter or digit, with "Shift+", "Ctrl+", "Alt+"
// prefixes; nullopt for anything else.
std::optional<KeyStroke> parseKeyName(std::string_view name);

} // namespace plovix
