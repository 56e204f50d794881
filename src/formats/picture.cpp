/*
 * Turns images into 32-bit bottom-up BMP files and turns picture bytes back into images.
 * decodeOwnBmp reads back only the exact layout bmpBytes writes, copying one row at a time; any
 * other bytes go to Qt's own readers. decodePicture keeps the last bytes and their image in one
 * shared cache entry, so passing the same buffer again skips decoding until releasePictureCache
 * empties it. pictureSize reads width and height straight from a BMP header and decodes only other
 * formats.
 */
#include "formats/picture.h"

#include <QtEndian>
#include <cstring>

namespace formats {
namespace {

// The BMP file header and info header; together they are the 54 bytes before the pixels.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kHeaderSize = kFileHeaderSize + kInfoHeaderSize;

void put16(char* at, quint16 v) {
    qToLittleEndian(v, at);
}
void put32(char* at, quint32 v) {
    qToLittleEndian(v, at);
}
qint32 get32(const char* at) {
    return qFromLittleEndian<qint32>(at);
}
quint16 get16(const char* at) {
    return qFromLittleEndian<quint16>(at);
}

// The layout bmpBytes writes, read back with one copy a row.
QImage decodeOwnBmp(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return {};
    const char* d = bytes.constData();
    const qint32 offset = get32(d + 10);
    const qint32 infoSize = get32(d + 14);
    const qint32 width = get32(d + 18);
    const qint32 height = get32(d + 22);
    // Only the layout bmpBytes writes passes: pixels right after a 40-byte info header, 32 bits a
    // pixel, no compression and a positive (bottom-up) height. Anything else returns null, so the
    // caller falls back to Qt's readers.
    if (infoSize != kInfoHeaderSize || offset != kHeaderSize || get16(d + 28) != 32 ||
        get32(d + 30) != 0 || width <= 0 || height <= 0)
        return {};
    const qint64 row = qint64(width) * 4;
    // Every row must be present: 3 x 2 pixels need 54 + 12 * 2 = 78 bytes. Rows of 32-bit pixels
    // have no padding, so a file row and a scan line are both width * 4 bytes.
    if (bytes.size() < kHeaderSize + row * height) return {};
    QImage image(width, height, QImage::Format_RGB32);
    // Null when an image of this size cannot be allocated.
    if (image.isNull()) return {};
    // File row 0 is the bottom row, so it fills the image's last scan line.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(height - 1 - y), d + kHeaderSize + row * y, size_t(row));
    return image;
}

// One entry: the bytes last decoded and the image they gave. Null images are kept too, so bytes
// that failed are not decoded again.
struct Cache {
    QByteArray bytes;
    QImage image;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

QByteArray bmpBytes(const QImage& source) {
    // A null image gives empty bytes, which decodePicture turns back into a null image.
    if (source.isNull()) return {};
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const qint64 row = qint64(width) * 4;
    const qint64 pixels = row * height;
    // Header plus pixels: a 2 x 2 image gives 54 + 16 = 70 bytes, the size written at offset 2.
    QByteArray bytes(kHeaderSize + pixels, Qt::Uninitialized);
    char* d = bytes.data();
    // Zeroes the reserved fields, the compression (uncompressed) and the colour counts that are
    // not set below.
    std::memset(d, 0, kHeaderSize);
    d[0] = 'B';
    d[1] = 'M';
    put32(d + 2, quint32(bytes.size()));
    put32(d + 10, kHeaderSize);
    put32(d + 14, kInfoHeaderSize);
    put32(d + 18, quint32(width));
    // A positive height marks the rows as stored bottom-up.
    put32(d + 22, quint32(height));
    put16(d + 26, 1);
    put16(d + 28, 32);
    put32(d + 34, quint32(pixels));
    put32(d + 38, 2835);  // 72 dpi
    put32(d + 42, 2835);
    // The image's last row goes first, as decodeOwnBmp expects.
    for (int y = 0; y < height; ++y)
        std::memcpy(d + kHeaderSize + row * y, image.constScanLine(height - 1 - y), size_t(row));
    return bytes;
}

QImage decodePicture(const QByteArray& bytes) {
    // Empty input returns before the cache is checked, so it never replaces the held entry.
    if (bytes.isEmpty()) return {};
    Cache& c = cache();
    // The cache holds a reference, so equal data pointers mean equal bytes.
    if (c.bytes.constData() == bytes.constData() && c.bytes.size() == bytes.size()) return c.image;
    QImage image = decodeOwnBmp(bytes);
    // Bytes in another layout or format go to Qt's readers.
    if (image.isNull()) image = QImage::fromData(bytes);
    // The new bytes replace the one entry, even when decoding failed.
    c.bytes = bytes;
    c.image = image;
    return image;
}

QSize pictureSize(const QByteArray& bytes) {
    // Any BMP whose info header is at least 40 bytes gives its size from the header, without
    // decoding.
    if (bytes.size() >= kHeaderSize && bytes[0] == 'B' && bytes[1] == 'M' &&
        get32(bytes.constData() + 14) >= kInfoHeaderSize) {
        const qint32 width = get32(bytes.constData() + 18);
        const qint32 height = get32(bytes.constData() + 22);
        // A negative height marks top-down rows, so -300 gives 300. A zero height or a
        // non-positive width falls through to decoding.
        if (width > 0 && height != 0) return QSize(width, height < 0 ? -height : height);
    }
    // Other formats are decoded in full, which also fills the cache.
    const QImage image = decodePicture(bytes);
    return image.isNull() ? QSize(0, 0) : image.size();
}

void releasePictureCache() {
    // Assigning an empty entry lets go of the held bytes and image.
    cache() = Cache();
}

}  // namespace formats
