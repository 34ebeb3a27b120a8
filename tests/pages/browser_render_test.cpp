// SPDX-License-Identifier: GPL-3.0-or-later
// The pages in Qt's own rich-text browser, the widget the briefing window uses: it takes the title,
// keeps the plan's image and finds it beside the page, and draws the page on its dark ground. Each
// page is also drawn whole through QTextDocument into a PNG in the build folder, for a look by eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <cstdlib>
#include <memory>
#include <string>

#include "page_text.h"

namespace vaskorr::test {
namespace {

namespace fs = std::filesystem;

constexpr QRgb kPageGround = 0xFF0D1214;  // the body's background in page.css
constexpr int kShotWidth = 700;

// The names of every image the document holds.
QStringList imagesIn(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) names << format.toImageFormat().name();
        }
    }
    return names;
}

// The browser hands an image resource over as the file's bytes or as a decoded image.
QImage asImage(const QVariant& resource) {
    if (resource.canConvert<QImage>() && resource.typeId() == QMetaType::QImage) {
        return qvariant_cast<QImage>(resource);
    }
    return QImage::fromData(resource.toByteArray());
}

// Shows a page as the briefing window would and grabs what the widget draws.
QImage show(QTextBrowser& browser, const fs::path& page) {
    browser.resize(kShotWidth, 1000);
    browser.setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    return browser.grab().toImage();
}

// Draws the whole of a shown page through a copy of its document, beside the page's own files,
// and saves it in the build folder for a look by eye.
void saveWholePage(const QTextBrowser& browser, const fs::path& page, const std::string& shot) {
    std::unique_ptr<QTextDocument> document(browser.document()->clone());
    document->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    document->setTextWidth(kShotWidth);
    QImage image(kShotWidth, static_cast<int>(document->size().height()), QImage::Format_RGB32);
    // The browser paints the page's ground itself, from the root frame; a bare document does not.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(image.rect(), document->rootFrame()->frameFormat().background());
    document->drawContents(&painter);
    painter.end();
    image.save(QString::fromStdString((fs::path(VASKORR_RENDER_DIR) / shot).string()), "PNG");
}

TEST(BrowserRender, BriefingShowsItsTitleObjectiveAndPlan) {
    int shown = 0;
    for (const MissionPage& m : allMissions()) {
        const fs::path plan = programFolder() / "maps" / (m.code() + ".png");
        if (!fs::exists(plan)) continue;
        SCOPED_TRACE(m.code());
        ++shown;
        QTextBrowser browser;
        const fs::path page = programFolder() / "maps" / (m.code() + ".html");
        const QImage shot = show(browser, page);
        saveWholePage(browser, page, "briefing-" + m.code() + ".png");
        EXPECT_TRUE(browser.documentTitle().startsWith(
            QString::fromStdString(m.campaignName + " " + std::to_string(m.mission) + ": ")));
        EXPECT_TRUE(browser.document()->toPlainText().contains("Objective: "));
        const QString picture = QString::fromStdString(m.code() + ".png");
        EXPECT_TRUE(imagesIn(*browser.document()).contains(picture));
        const QVariant loaded = browser.loadResource(QTextDocument::ImageResource, QUrl(picture));
        const QImage expected(QString::fromStdString(plan.string()));
        EXPECT_EQ(asImage(loaded).size(), expected.size());
        EXPECT_EQ(shot.pixel(shot.width() / 2, 2) | 0xFF000000u, kPageGround);
    }
    if (shown == 0) GTEST_SKIP() << "no plans drawn yet";
}

TEST(BrowserRender, HelpPageShowsItsTitleAndTables) {
    QTextBrowser browser;
    const fs::path page = programFolder() / "ctrlhelp.html";
    const QImage shot = show(browser, page);
    saveWholePage(browser, page, "ctrlhelp.png");
    EXPECT_EQ(browser.documentTitle(), QStringLiteral("Vaskorr Field Controls"));
    EXPECT_TRUE(browser.document()->toPlainText().contains("End Turn"));
    EXPECT_EQ(shot.pixel(shot.width() / 2, 2) | 0xFF000000u, kPageGround);
}

}  // namespace
}  // namespace vaskorr::test

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
