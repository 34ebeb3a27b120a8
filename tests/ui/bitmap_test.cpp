// SPDX-License-Identifier: GPL-3.0-or-later
// The board's bitmaps decoded straight from their bytes: the shipped ones exactly as Qt's reader
// sees them, any other layout of the same kind too, and anything else refused so that Qt's
// readers get it (or the bitmap is named as damaged), never read out of bounds.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "image_lists.h"
#include "plain_bitmap.h"

using namespace vaskorr;
using namespace vaskorr::ui;

namespace {

// Build-time folder of the program; the shipped bitmaps are read from its bmp subfolder.
const QString kProgramFolder = VASKORR_BIN_DIR;

// The fields of a bitmap's two headers, plain 24-bit by default.
struct BitmapShape {
    qint32 width = 5;  // five pixels of three bytes: each row is padded by one byte
    qint32 height = 3;
    quint16 planes = 1;
    quint16 bitCount = 24;
    quint32 compression = 0;
    // 54 is the 14-byte file header plus the 40-byte info header, so by default the pixels start
    // right after the headers.
    quint32 pixelsAt = 54;
};

// A bitmap of `shape` whose pixels are all different; as many pixel bytes as the shape needs.
QByteArray bitmapBytes(const BitmapShape& shape) {
    // Each row of 3-byte pixels is rounded up to a whole number of 4-byte words: width 5 gives (15
    // + 3) / 4 * 4 = 16 bytes, width 4 gives 12. The sums are done in qint64 so the vast shapes
    // below cannot overflow int.
    const qint64 rowBytes = (qint64(shape.width) * 3 + 3) / 4 * 4;
    // A negative height marks top-down rows, so the row count is its magnitude; in qint64,
    // INT32_MIN gives 2147483648 rather than overflowing.
    const qint64 rows = qAbs(qint64(shape.height));
    // Starts as zeros up to the pixel offset, so every header field not written below stays zero.
    QByteArray bytes(shape.pixelsAt, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Standard header offsets: 10 pixel offset, 14 info header size, 18 width, 22 height, 26
    // planes, 28 bits a pixel, 30 compression.
    put32(10, shape.pixelsAt);
    put32(14, 40);
    put32(18, quint32(shape.width));
    put32(22, quint32(shape.height));
    put16(26, shape.planes);
    put16(28, shape.bitCount);
    put32(30, shape.compression);
    // Pixel bytes are appended only for small shapes of up to 64 by 64. Zero, negative, vast and
    // INT32_MIN shapes therefore carry headers only, with too few bytes for what they claim.
    if (shape.width > 0 && shape.width <= 64 && rows <= 64)
        for (qint64 k = 0; k < rowBytes * rows; ++k) bytes.append(char(k * 7 + 1));
    // The file size is written last so that it counts the appended pixels, e.g. 54 + 16 * 3 = 102
    // for the default shape.
    put32(2, quint32(bytes.size()));
    return bytes;
}

QImage qtReading(const QByteArray& bytes) {
    // Qt's result is converted so the comparisons set decodePlainBitmap's output against Qt's
    // pixels in the same format.
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class BitmapTest : public QObject {
    Q_OBJECT
  private slots:
    void everyShippedBitmapReadsAsQtReadsIt();
    void paddedAndTopDownRowsReadAsQtReadsThem_data();
    void paddedAndTopDownRowsReadAsQtReadsThem();
    void anythingElseIsLeftToQt_data();
    void anythingElseIsLeftToQt();
    void aPictureOfAnotherKindStillLoads();
};

void BitmapTest::everyShippedBitmapReadsAsQtReadsIt() {
    const QDir bmp(kProgramFolder + "/bmp");
    const QStringList names = bmp.entryList({"*.bmp"}, QDir::Files);
    // Guards against a wrong or empty folder, which would let the loop below pass without checking
    // anything.
    QVERIFY(names.size() > 100);
    for (const QString& name : names) {
        QFile file(bmp.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage decoded = decodePlainBitmap(bytes);
        QVERIFY2(!decoded.isNull(), qPrintable(name));
        QVERIFY2(decoded == qtReading(bytes), qPrintable(name));
    }
}

void BitmapTest::paddedAndTopDownRowsReadAsQtReadsThem_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 5 wide needs one pad byte a row; -3 is the same image stored top-down; 1 by 1 pads 3 bytes
    // to 4; 4 wide has no padding at all.
    QTest::newRow("bottom-up, padded rows") << 5 << 3;
    QTest::newRow("top-down, padded rows") << 5 << -3;
    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("rows of whole words") << 4 << 2;
}

void BitmapTest::paddedAndTopDownRowsReadAsQtReadsThem() {
    QFETCH(int, width);
    QFETCH(int, height);
    BitmapShape shape;
    shape.width = width;
    shape.height = height;
    const QByteArray bytes = bitmapBytes(shape);
    const QImage decoded = decodePlainBitmap(bytes);
    // A top-down height of -3 still yields an image three rows high.
    QCOMPARE(decoded.size(), QSize(width, qAbs(height)));
    QCOMPARE(decoded, qtReading(bytes));
}

void BitmapTest::anythingElseIsLeftToQt_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The default 5 by 3 bitmap, 102 bytes, from which the truncated rows are cut.
    const QByteArray plain = bitmapBytes({});
    auto shaped = [](auto change) {
        BitmapShape shape;
        change(shape);
        return bitmapBytes(shape);
    };
    QTest::newRow("nothing") << QByteArray();
    // 40 bytes ends inside the info header.
    QTest::newRow("headers cut short") << plain.left(40);
    QTest::newRow("pixels cut short") << plain.left(plain.size() - 1);
    // The first eight bytes are replaced, so the 'BM' mark is gone while the rest stays intact.
    QTest::newRow("not a bitmap") << QByteArray("\x89PNG\r\n\x1a\n").append(plain.mid(8));
    QTest::newRow("8 bits a pixel") << shaped([](BitmapShape& s) { s.bitCount = 8; });
    QTest::newRow("32 bits a pixel") << shaped([](BitmapShape& s) { s.bitCount = 32; });
    QTest::newRow("compressed") << shaped([](BitmapShape& s) { s.compression = 1; });
    QTest::newRow("two planes") << shaped([](BitmapShape& s) { s.planes = 2; });
    QTest::newRow("no width") << shaped([](BitmapShape& s) { s.width = 0; });
    QTest::newRow("negative width") << shaped([](BitmapShape& s) { s.width = -5; });
    QTest::newRow("no height") << shaped([](BitmapShape& s) { s.height = 0; });
    // Its magnitude does not fit a 32-bit int, and bitmapBytes appends no pixels for it.
    QTest::newRow("the lowest height") << shaped([](BitmapShape& s) { s.height = INT32_MIN; });
    // Headers claim 4000 by 4000 but, being over 64, no pixel bytes follow.
    QTest::newRow("vast, few bytes") << shaped([](BitmapShape& s) { s.width = s.height = 4000; });
    QTest::newRow("beyond the largest side") << shaped([](BitmapShape& s) { s.width = 5000; });
    QTest::newRow("pixels inside the headers") << [] {
        QByteArray bytes = bitmapBytes({});
        // Offset 20 points inside the 54 header bytes.
        qToLittleEndian(quint32(20), bytes.data() + 10);
        return bytes;
    }();
    QTest::newRow("pixels beyond the file") << [] {
        QByteArray bytes = bitmapBytes({});
        // An offset near the 32-bit limit: adding the 48 pixel bytes to it passes 2^32.
        qToLittleEndian(quint32(0xFFFFFFF0u), bytes.data() + 10);
        return bytes;
    }();
}

void BitmapTest::anythingElseIsLeftToQt() {
    QFETCH(QByteArray, bytes);
    // A null image is how decodePlainBitmap declines input it does not take.
    QVERIFY(decodePlainBitmap(bytes).isNull());
}

// A bitmap replaced by a picture of another kind under the same name is read by Qt and keyed.
void BitmapTest::aPictureOfAnotherKindStillLoads() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("bmp"));
    const QDir shipped(kProgramFolder + "/bmp");
    // The shipped bitmaps are copied so that one can be replaced without touching the program
    // folder.
    for (const QString& name : shipped.entryList({"*.bmp"}, QDir::Files))
        QVERIFY(QFile::copy(shipped.filePath(name), folder.path() + "/bmp/" + name));
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(kKeyColour));
    // One distinct pixel at (3, 4) lets the search below recognise this picture among all loaded
    // images.
    picture.setPixel(3, 4, qRgb(10, 200, 30));
    const QString name = shipped.entryList({"*.bmp"}, QDir::Files).front();
    QFile::remove(folder.path() + "/bmp/" + name);
    // Saved as PNG under the .bmp name, so only the contents differ from a bitmap.
    QVERIFY(picture.save(folder.path() + "/bmp/" + name, "PNG"));

    ImageLists lists;
    QString error;
    QVERIFY2(lists.load(folder.path(), error), qPrintable(error));
    // The PNG must not be reported as a damaged bitmap.
    QVERIFY(lists.damaged().isEmpty());
    bool found = false;
    // Searches every list and every 1-based position; the rect check skips images too small to
    // have a pixel at (3, 4).
    for (int list = 0; list < kImageListCount && !found; ++list) {
        for (int position = 1; position <= imageListSize(ImageList(list)); ++position) {
            const QImage& image = lists.image({ImageList(list), position});
            if (!image.rect().contains(3, 4) || image.pixel(3, 4) != qRgb(10, 200, 30)) continue;
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // the key colour shows what lies below
            found = true;
        }
    }
    QVERIFY(found);
}

QTEST_GUILESS_MAIN(BitmapTest)
#include "bitmap_test.moc"
