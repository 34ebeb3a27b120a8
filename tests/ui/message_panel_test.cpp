// SPDX-License-Identifier: GPL-3.0-or-later
// The message panel: lines typed one character a tick in the order they came, never mixed;
// the light for visible characters; scrolling, recycling and clear; the real typing pace.
#include <QTest>

#include "message_lines.h"
#include "message_panel.h"

using namespace vaskorr::ui;

namespace {

// Builds the expected list as a deque of std::string, so QCOMPARE can compare it directly with
// visibleTexts().
std::deque<std::string> texts(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

}  // namespace

class MessagePanelTest : public QObject {
    Q_OBJECT
  private slots:
    void linesAppearInOrderUnderEachOther();
    void aMessageWaitsForTheOneBeingTyped();
    void lightFlashesForVisibleCharactersOnly();
    void onlySixLinesShowAndOldOnesRecycle();
    void clearLeavesNoText();
    void emptyMessageScrollsAndPrintsNothing();
    void widgetTypesAtItsPace();
};

void MessagePanelTest::linesAppearInOrderUnderEachOther() {
    MessageLines lines;
    lines.display("ALPHA");
    lines.display("BETA");
    lines.flush();
    QCOMPARE(lines.visibleTexts(), texts({"ALPHA", "BETA"}));
    const auto& all = lines.lines();
    // Once the queue is flushed, the line of the newest message, BETA, must rest at kRecycleTop.
    QCOMPARE(all[static_cast<std::size_t>(lines.currentLine())].top, MessageLines::kRecycleTop);
}

void MessagePanelTest::aMessageWaitsForTheOneBeingTyped() {
    MessageLines lines;
    lines.display("FIRST LINE");
    for (int k = 0; k < 6; ++k) lines.tick();  // scrolled in, a few characters typed
    // The second message arrives while the first is only partly typed, so it has to wait in the
    // queue.
    lines.display("SECOND");
    bool firstDone = false;
    // The check runs after every tick, so a single character of SECOND printed before all ten
    // characters of FIRST LINE (blank included) fails the test.
    while (lines.busy()) {
        lines.tick();
        for (const MessageLine& line : lines.lines()) {
            if (line.text == "FIRST LINE" && line.printed == 10) firstDone = true;
            if (line.text == "SECOND" && line.printed > 0) QVERIFY(firstDone);
        }
    }
    QCOMPARE(lines.visibleTexts(), texts({"FIRST LINE", "SECOND"}));
}

void MessagePanelTest::lightFlashesForVisibleCharactersOnly() {
    MessageLines lines;
    lines.display("AB CD E");
    // One tick a character: the light is on for the five letters, off for the two blanks.
    int litTicks = 0;
    while (lines.busy()) {
        lines.tick();
        if (lines.lightOn()) ++litTicks;
    }
    QCOMPARE(litTicks, 5);
    // Once typing has finished, the light must not stay on.
    QVERIFY(!lines.lightOn());
}

void MessagePanelTest::onlySixLinesShowAndOldOnesRecycle() {
    MessageLines lines;
    // Eight messages go into a panel that shows six, so 1 and 2 must scroll out of view.
    for (const char* text : {"1", "2", "3", "4", "5", "6", "7", "8"}) lines.display(text);
    lines.flush();
    QCOMPARE(lines.visibleTexts(), texts({"3", "4", "5", "6", "7", "8"}));
    // Every line's top stays between kLeftAbove and kRecycleTop, so lines that scroll out are
    // reused rather than pushed further up.
    for (const MessageLine& line : lines.lines()) {
        QVERIFY(line.top >= MessageLines::kLeftAbove);
        QVERIFY(line.top <= MessageLines::kRecycleTop);
    }
}

void MessagePanelTest::clearLeavesNoText() {
    MessageLines lines;
    lines.display("OBJECTIVE");
    lines.display("Turn 1");
    // Clear comes before any flush, while both messages are still queued, so it must drop pending
    // text as well as printed text.
    lines.clear();
    lines.flush();
    QVERIFY(lines.visibleTexts().empty());
    // The panel still accepts and shows messages after a clear.
    lines.display("AFTER");
    lines.flush();
    QCOMPARE(lines.visibleTexts(), texts({"AFTER"}));
}

void MessagePanelTest::emptyMessageScrollsAndPrintsNothing() {
    MessageLines lines;
    lines.display("ONE");
    lines.flush();
    const int top = lines.lines()[static_cast<std::size_t>(lines.currentLine())].top;
    // The index of ONE's line is kept because currentLine moves when the next message scrolls in.
    const int oneLine = lines.currentLine();
    lines.display("");
    lines.flush();
    // The empty message still scrolls ONE up by exactly one kSpacing, yet adds no visible text.
    QCOMPARE(lines.lines()[static_cast<std::size_t>(oneLine)].top, top - MessageLines::kSpacing);
    QCOMPARE(lines.visibleTexts(), texts({"ONE"}));
}

void MessagePanelTest::widgetTypesAtItsPace() {
    MessagePanel panel;
    panel.show();
    panel.display("PLACING MARINES");
    // Display only starts the typing, so the panel is busy straight after it.
    QVERIFY(panel.lines().busy());
    // The panel's own timer does the typing here, and the whole 15-character message must finish
    // within five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.lines().busy(), 5000);
    QCOMPARE(panel.lines().visibleTexts(), texts({"PLACING MARINES"}));
}

QTEST_MAIN(MessagePanelTest)
#include "message_panel_test.moc"
