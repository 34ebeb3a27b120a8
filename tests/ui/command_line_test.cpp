// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: options first, then the map path taken whole.
#include <QTest>

#include "command_line.h"

using namespace vaskorr::ui;

Q_DECLARE_METATYPE(std::string)

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void parses_data();
    void parses();
};

void CommandLineTest::parses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mapPath");
    // Each row lists the words given to the parser, then the expected map path, seed, help flag,
    // version flag, screenshot file and whether an error is reported.
    QTest::addColumn<qlonglong>("seed");  // -1: none
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("screenshot");
    QTest::addColumn<bool>("error");
    QTest::newRow("nothing") << QStringList{} << "" << -1LL << false << false << "" << false;
    QTest::newRow("a map") << QStringList{"maps/11.map"} << "maps/11.map" << -1LL << false << false
                           << "" << false;
    // Words the shell split at spaces come back as one path, joined with single blanks: "my",
    // "maps/first" and "deck.map" become "my maps/first deck.map".
    QTest::newRow("blanks joined")
        << QStringList{"my", "maps/first", "deck.map"} << "my maps/first deck.map" << -1LL << false
        << false << "" << false;
    QTest::newRow("seed then map") << QStringList{"--seed", "42", "maps/21.map"} << "maps/21.map"
                                   << 42LL << false << false << "" << false;
    // Once the first non-option word starts the path, later words are part of the path even when
    // they look like options, so the seed stays unset.
    QTest::newRow("options only first")
        << QStringList{"maps/x.map", "--seed", "3"} << "maps/x.map --seed 3" << -1LL << false
        << false << "" << false;
    QTest::newRow("help") << QStringList{"--help"} << "" << -1LL << true << false << "" << false;
    QTest::newRow("version") << QStringList{"--version"} << "" << -1LL << false << true << ""
                             << false;
    QTest::newRow("screenshot") << QStringList{"--screenshot", "shot.png", "m.map"} << "m.map"
                                << -1LL << false << false << "shot.png" << false;
    // In error rows only the error flag is checked; the other expected values are never compared.
    QTest::newRow("seed without value")
        << QStringList{"--seed"} << "" << -1LL << false << false << "" << true;
    QTest::newRow("seed not a number")
        << QStringList{"--seed", "x1", "m.map"} << "" << -1LL << false << false << "" << true;
    // "--" stops option parsing, so "--help" becomes the map path and the help flag stays false.
    QTest::newRow("dashes end the options")
        << QStringList{"--", "--help"} << "--help" << -1LL << false << false << "" << false;
}

void CommandLineTest::parses() {
    QFETCH(QStringList, args);
    QFETCH(QString, mapPath);
    QFETCH(qlonglong, seed);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(QString, screenshot);
    QFETCH(bool, error);
    std::vector<std::string> words;
    // The parser takes plain std::string words, so each QString is converted first.
    for (const QString& arg : args) words.push_back(arg.toStdString());
    const CommandLine line = parseCommandLine(words);
    // Any non-empty error message counts as an error.
    QCOMPARE(!line.error.empty(), error);
    if (error) return;
    QCOMPARE(QString::fromStdString(line.mapPath), mapPath);
    // A seed of -1 in the table stands for no seed; in the "seed then map" row 42 >= 0, so a value
    // must be present and equal to 42.
    QCOMPARE(line.seed.has_value(), seed >= 0);
    if (seed >= 0) QCOMPARE(static_cast<qlonglong>(*line.seed), seed);
    QCOMPARE(line.help, help);
    QCOMPARE(line.version, version);
    QCOMPARE(QString::fromStdString(line.screenshot), screenshot);
}

// The parser needs no QApplication, so an appless main is enough.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
