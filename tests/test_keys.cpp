#include <QKeyEvent>
#include <gtest/gtest.h>

#include "platform/keys.h"

TEST(Keys, QtKeysBecomeVirtualKeyCodes)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        int vk;
    } cases[] = {
        {Qt::Key_J, Qt::NoModifier, 'J'},
        {Qt::Key_J, Qt::ShiftModifier, 'J'},
        {Qt::Key_5, Qt::NoModifier, '5'},
        {Qt::Key_5, Qt::KeypadModifier, 0x65},
        {Qt::Key_Clear, Qt::KeypadModifier, 0x65},
        {Qt::Key_Minus, Qt::NoModifier, 0xBD},
        {Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
        {Qt::Key_9, Qt::NoModifier, '9'},
        {Qt::Key_Space, Qt::NoModifier, 0x20},
        {Qt::Key_Return, Qt::NoModifier, 0x0D},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Escape, Qt::NoModifier, 0x1B},
        {Qt::Key_PageUp, Qt::NoModifier, 0x21},
        {Qt::Key_Down, Qt::NoModifier, 0x28},
        {Qt::Key_F1, Qt::NoModifier, 0x70},
        {Qt::Key_F8, Qt::NoModifier, 0x77},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.mods);
        EXPECT_EQ(platform::VirtualKey(event), c.vk) << "Qt key " << std::hex << c.qtKey;
    }
}

TEST(Keys, ModifierMaskAndButtons)
{
    EXPECT_EQ(platform::ModifierMask(Qt::NoModifier), 0);
    EXPECT_EQ(platform::ModifierMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(platform::ModifierMask(Qt::ControlModifier), 2);
    EXPECT_EQ(platform::ModifierMask(Qt::AltModifier | Qt::ShiftModifier), 5);
    EXPECT_EQ(platform::ModifierMask(Qt::KeypadModifier), 0) << "the keypad is no modifier";
    EXPECT_EQ(platform::MouseButton(Qt::LeftButton), 1);
    EXPECT_EQ(platform::MouseButton(Qt::RightButton), 2);
    EXPECT_EQ(platform::MouseButton(Qt::MiddleButton), 4);
}
