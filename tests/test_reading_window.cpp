// Readings driven through the real main window: keys, clicks and menu
// choices in, pixels of the persistent image and label texts out.
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include "display/lookup.h"
#include "gui_support.h"
#include "oracle/hexagram.h"
#include "platform/text.h"

using app::Label;
namespace colour = app::colour;

namespace {

int Row(int line) { return 248 - 25 * (line - 1); }

QString Title(const gui::Running& r, int set, int index)
{
    auto& s = const_cast<gui::Running&>(r).S();
    return platform::ToDisplayText(display::FindJudgment(s.Corpus.JudgmentTexts[set], index).title);
}

} // namespace

TEST(ReadingWindow, EachLineValueOnTheImage)
{
    gui::ProgramFolder folder;
    gui::Running r = gui::Start(folder, gui::Lines({6, 7, 8, 9, 7, 8}));
    r.Key(Qt::Key_J);
    ASSERT_TRUE(r.Settle());
    ASSERT_EQ(r.S().StepCounter, 0);
    const app::Rgb face = r.Face();

    struct Expect {
        int line, x;
        app::Rgb colour;
    } pixels[] = {
        {1, 260, colour::Red},   {1, 380, colour::Red},   {1, 319, colour::Green}, {1, 300, face},   // 6
        {2, 260, colour::Black}, {2, 319, colour::Black}, {2, 380, colour::Black},                    // 7
        {3, 260, colour::Black}, {3, 319, face},          {3, 380, colour::Black},                    // 8
        {4, 260, colour::Red},   {4, 319, colour::Green}, {4, 300, colour::Red},   {4, 380, colour::Red}, // 9
    };
    for (const auto& p : pixels)
        EXPECT_EQ(r.Pixel(p.x, Row(p.line) + 8), p.colour) << "line " << p.line << " x " << p.x;
    EXPECT_EQ(r.Pixel(250, Row(2)), colour::Black) << "bars have a black outline";
    EXPECT_EQ(r.Pixel(240, Row(2)), face) << "with chamfered corners";

    // trigram panel: KUN all broken in black, KIEN solid white, DSCHEN with
    // its yang line at the bottom in yellow
    EXPECT_EQ(r.Pixel(55, 131), colour::Black);
    EXPECT_EQ(r.Pixel(61, 131), face);
    EXPECT_EQ(r.Pixel(61, 147), colour::White);
    EXPECT_EQ(r.Pixel(61, 162 + 10), colour::Yellow);
    EXPECT_EQ(r.Pixel(61, 162), face);

    // the etched status strip with the title and the moving lines
    EXPECT_EQ(r.Pixel(100, 398), 0x808080u);
    EXPECT_EQ(r.Pixel(100, 399), 0xFFFFFFu);
    int ink = 0;
    for (int x = 450; x < 640; ++x)
        for (int y = 404; y < 422; ++y)
            ink += qGray(static_cast<QRgb>(r.Pixel(x, y))) < 100;
    EXPECT_GT(ink, 20);

    const int index = oracle::PrimaryIndex({6, 7, 8, 9, 7, 8});
    EXPECT_EQ(r.Text(Label::Urtti), Title(r, 0, index));
    EXPECT_EQ(r.Text(Label::Urtsh),
              platform::ToDisplayText(display::FindJudgment(r.S().Corpus.JudgmentTexts[0], index).judgment));
    EXPECT_EQ(r.Text(Label::Linsh), QString());
    EXPECT_TRUE(r.W().LabelWidget(Label::Urtsh)->isVisible());
}

TEST(ReadingWindow, PlaceholdersWaitForEachClickInClickMode)
{
    gui::ProgramFolder folder(gui::QuickSettings(1));
    gui::Running r = gui::Start(folder, gui::Lines({7, 8, 7, 8, 7, 8}));
    r.Key(Qt::Key_J);
    // The cast now waits for the first click inside the paint call; look at
    // the image from a timer running inside that wait.
    std::vector<std::function<void()>> steps = {
        [&] {
            EXPECT_EQ(r.S().StepCounter, -1);
            EXPECT_TRUE(r.S().Busy);
            EXPECT_EQ(r.Pixel(245, Row(1)), colour::Black) << "placeholder outline";
            EXPECT_EQ(r.Pixel(251, Row(1) + 8), r.Face()) << "placeholder face";
            EXPECT_TRUE(r.Text(Label::Linsh).endsWith(QStringLiteral("Bitte Maus oder Tastatur betätigen")));
            QTest::mouseClick(r.W().LabelWidget(Label::Urtsh), Qt::LeftButton);
        },
        [&] {
            EXPECT_EQ(r.S().CastRecord[0], 7);
            EXPECT_EQ(r.Pixel(300, Row(1) + 8), colour::Black);
            EXPECT_EQ(r.Pixel(245, Row(2)), colour::Black) << "line 2 still waits";
            r.Key(Qt::Key_Q, Qt::ControlModifier);  // any key releases the wait, Ctrl+Q included
        },
    };
    std::size_t next = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next < steps.size()) {
            steps[next++]();
        } else if (r.S().StepCounter == -1) {
            QTest::mouseClick(r.Board(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        }
    });
    driver.start(150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.S().StepCounter == 0; }, 10000));
    driver.stop();
    EXPECT_TRUE(r.W().isVisible()) << "Ctrl+Q only released a wait";
    EXPECT_EQ(r.Text(Label::Linsh), QString()) << "the prompt goes when the hexagram stands";
    EXPECT_EQ(r.S().CastRecord[12], 8);
}

TEST(ReadingWindow, AReadingFromJToTheStartScreenAndItsReplay)
{
    gui::ProgramFolder folder;
    gui::Running r = gui::Start(folder, gui::Lines({7, 9, 8, 7, 6, 8}));
    const int primary = oracle::PrimaryIndex({7, 9, 8, 7, 6, 8});
    const int changed = oracle::ChangedIndex({7, 9, 8, 7, 6, 8});
    r.Key(Qt::Key_J);
    ASSERT_TRUE(r.Settle());
    EXPECT_FALSE(r.W().MenuItem(app::menu::Ansicht)->isEnabled());

    r.Advance();
    EXPECT_EQ(r.S().StepCounter, 2);
    EXPECT_TRUE(r.Text(Label::Linsh).startsWith(QStringLiteral("9 auf 2. Platz bedeutet:\n")));
    QTest::mouseClick(r.W().LabelWidget(Label::Urtti), Qt::LeftButton);  // a click on a label advances too
    r.Settle();
    EXPECT_EQ(r.S().StepCounter, 5);
    EXPECT_EQ(r.Text(Label::Linsh),
              "6 auf 5. Platz bedeutet:\n" +
                  platform::ToDisplayText(display::FindLineText(r.S().Corpus.LineTexts[0], primary * 6 + 5)));

    r.Key(Qt::Key_G);
    r.Settle();
    EXPECT_EQ(r.S().StepCounter, 10);
    EXPECT_EQ(r.Text(Label::Linsh), QStringLiteral("\nWandlung..."));
    EXPECT_EQ(r.Text(Label::Urtti), Title(r, 0, changed));
    EXPECT_EQ(r.Pixel(260, Row(2) + 8), colour::Black) << "the old yang of line 2 is now young yin";
    EXPECT_EQ(r.Pixel(319, Row(2) + 8), r.Face());
    EXPECT_EQ(r.Pixel(319, Row(5) + 8), colour::Black) << "the old yin of line 5 is now young yang";
    const auto record = r.S().CastRecord;
    EXPECT_EQ(record[13], primary);
    EXPECT_EQ(record[14], changed);

    r.Key(Qt::Key_Return);
    r.Settle();
    EXPECT_EQ(r.S().StepCounter, 11);
    EXPECT_FALSE(r.W().LabelWidget(Label::Linsh)->isVisible());
    EXPECT_EQ(r.Pixel(20, 200), colour::Black) << "the black side bars of the closing screen";
    EXPECT_EQ(r.Pixel(257 + 4, 357 + 1), colour::Yellow) << "the apple";
    EXPECT_TRUE(r.W().MenuItem(app::menu::Ansicht)->isEnabled());
    EXPECT_TRUE(r.W().MenuItem(app::menu::Speichern)->isEnabled());

    r.Advance();
    EXPECT_EQ(r.S().AppState, app::StartScreen);
    EXPECT_TRUE(r.W().StartFrame()->isVisible());

    r.Key(Qt::Key_R, Qt::ControlModifier);
    r.Settle();
    EXPECT_EQ(r.S().AppState, app::Replay);
    EXPECT_EQ(r.Pixel(600, 140), colour::Red) << "the (R) box";
    EXPECT_EQ(r.Text(Label::Urtti), Title(r, 0, primary));
    for (int step : {2, 5, 10, 11}) {
        r.Advance();
        EXPECT_EQ(r.S().StepCounter, step);
    }
    r.Advance();
    EXPECT_EQ(r.S().CastRecord, record) << "a replay leaves the record as it was";
}

TEST(ReadingWindow, AllSixLinesMovingBringTheExtraText)
{
    struct Case {
        std::initializer_list<int> lines;
        int extra, changedTo;
    } cases[] = {{{9, 9, 9, 9, 9, 9}, 406, 1}, {{6, 6, 6, 6, 6, 6}, 412, 0}};
    gui::ProgramFolder folder;
    for (const auto& c : cases) {
        gui::Running r = gui::Start(folder, gui::Lines(c.lines));
        r.Key(Qt::Key_5);
        r.Settle();
        for (int i = 0; i < 7; ++i)
            r.Advance();
        EXPECT_EQ(r.S().StepCounter, 7);
        EXPECT_EQ(r.Text(Label::Linsh),
                  platform::ToDisplayText(display::FindLineText(r.S().Corpus.LineTexts[0], c.extra)));
        r.Advance();
        EXPECT_EQ(r.S().StepCounter, 10);
        EXPECT_EQ(r.S().CastRecord[14], c.changedTo);
    }
}

TEST(ReadingWindow, TranslationAndMethodKeys)
{
    gui::ProgramFolder folder;
    gui::Running r = gui::Start(folder, gui::Lines({9, 8, 8, 8, 7, 8}));
    for (auto [key, item] : {std::pair{Qt::Key_F5, 24}, {Qt::Key_F8, 27}, {Qt::Key_F6, 25}, {Qt::Key_F7, 26}}) {
        r.Key(key);
        for (int i = 24; i <= 27; ++i)
            EXPECT_EQ(r.W().MenuItem(i)->isChecked(), i == item) << "after item " << item << ", item " << i;
    }
    r.W().MenuItem(27)->trigger();
    EXPECT_EQ(r.S().CurrentSettings.method, 4);
    r.W().MenuItem(27)->trigger();
    EXPECT_TRUE(r.W().MenuItem(27)->isChecked()) << "choosing the checked method keeps its mark";

    r.Key(Qt::Key_J);
    r.Settle();
    EXPECT_EQ(r.Text(Label::Urtti), Title(r, 0, 2));
    r.Key(Qt::Key_F2);
    r.Settle();
    EXPECT_EQ(r.Text(Label::Urtti), Title(r, 1, 2)) << "F2 shows the step again in translation 2";
    EXPECT_NE(Title(r, 0, 2), Title(r, 1, 2));
    EXPECT_TRUE(r.W().MenuItem(19)->isChecked());
    EXPECT_FALSE(r.W().MenuItem(18)->isChecked());
    r.Advance();
    EXPECT_TRUE(r.Text(Label::Linsh).endsWith(
        platform::ToDisplayText(display::FindLineText(r.S().Corpus.LineTexts[1], 2 * 6 + 1))));
    r.Key(Qt::Key_F3);  // not loaded
    EXPECT_EQ(r.S().CurrentTranslation, 1);
}

TEST(ReadingWindow, AutoExitOnAPlainKeyButNotWithAModifier)
{
    gui::ProgramFolder folder;
    gui::Running r = gui::Start(folder);
    r.S().AutoExitArmed = true;
    r.Key(Qt::Key_X, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.W().isVisible());
    EXPECT_FALSE(r.S().AutoExitArmed);
    r.S().AutoExitArmed = true;
    r.Key(Qt::Key_X);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !r.W().isVisible(); }, 2000));
}

TEST(ReadingWindow, ClosingWhileACastWaitsEndsItPromptly)
{
    for (int self : {0, 1}) {
        gui::ProgramFolder folder(gui::SettingsText({0, 4, 0, 1, self, 0, 0, 0, 0, 9999, 9999}));
        gui::Running r = gui::Start(folder, gui::Lines({7, 7, 7, 7, 7, 7}));
        QElapsedTimer clock;
        clock.start();
        qint64 closedAt = -1;
        QTimer::singleShot(300, [&] {
            closedAt = clock.elapsed();
            r.W().close();
        });
        r.Key(Qt::Key_J);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closedAt >= 0; }, 5000));
        // The wait unwinds before control comes back here.
        EXPECT_LT(clock.elapsed() - closedAt, 1000) << "click mode " << self;
        EXPECT_FALSE(r.W().isVisible());
        EXPECT_EQ(r.S().CastRecord[0], 0) << "nothing was cast after the window closed";
        EXPECT_EQ(r.S().StepCounter, -1);
    }
}
