// Qt key events as the Windows virtual-key codes and modifier masks that the
// command handlers take.
#pragma once

class QKeyEvent;
#include <Qt>

namespace platform {

// 0 for keys the program has no code for.
int VirtualKey(const QKeyEvent& event);
int ModifierMask(Qt::KeyboardModifiers modifiers);
int MouseButton(Qt::MouseButton button);

} // namespace platform
