#pragma once
// The emoticon palette's definition: two pages of grid cells, the separator bars
// that draw the grids and the 107 labels whose captions are the emoticons.

#include <QRect>
#include <QString>
#include <QtGlobal>

namespace editing::emoticons {

constexpr int kPageCount = 2;
constexpr int kEmoticonCount = 107;
constexpr int kSeparatorCount = 25;

// The tab container, in the window's client area.
constexpr QRect kContainerRect(0, 0, 576, 304);

// Page captions, in order.
QString pageCaption(int page);

enum class Encoding { Utf8, Gbk };

struct Emoticon {
    int label;  // 透明标签N
    int page;
    int row;  // grid cell, from the top-left
    int column;
    const char* text;
    Encoding encoding = Encoding::Utf8;

    QString caption() const;
};

struct Separator {
    int number;  // 分隔条N
    int page;
    Qt::Orientation orientation;
    int position;  // y of a horizontal bar, x of a vertical one
    int start;     // x where a horizontal bar starts, y where a vertical one does

    QRect rect() const;
};

// All 107, page by page, row by row, left to right.
const Emoticon* emoticonTable();
const Separator* separatorTable();

// The emoticon of label N (1..107), or null.
const Emoticon* emoticon(int label);

// A grid cell in container coordinates: from the bar (or page edge) before it to
// the bar (or page edge) after it, the bars themselves excluded.
QRect cellRect(int page, int row, int column);

}  // namespace editing::emoticons
