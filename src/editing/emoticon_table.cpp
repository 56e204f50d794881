/*
 * Holds the palette as two constant tables: 107 emoticons placed by page, row and column, and 25
 * separator bars placed by page, orientation and position. Cells are not stored: cellRect rebuilds
 * a page's column and row edges from that page's bars, so moving a bar moves the cells beside it.
 * Separator::rect gives each bar's rectangle from fixed lengths, and Emoticon::caption turns the
 * stored bytes into text by the entry's encoding.
 */
#include "editing/emoticon_table.h"

#include <algorithm>
#include <vector>

#include "formats/gbk.h"

namespace editing::emoticons {
namespace {

// Both rect() and cellRect use this: a cell after a bar starts this many pixels past the bar's
// position.
constexpr int kBarThickness = 2;
// The lengths do not depend on the page, so every horizontal bar is as long as every other.
constexpr int kHorizontalBarLength = 584;
constexpr int kVerticalBarLength = 288;
// The grids start below the page captions and keep clear of the container's frame.
constexpr int kGridTop = 24;
constexpr int kFrame = 2;

// Listed in grid order, not label order (label 19 sits at page 0, row 2, column 7); each position
// comes from row and column, so reordering entries moves nothing.
const Emoticon kEmoticons[kEmoticonCount] = {
    // 心情
    {1, 0, 0, 0, ":-D"},
    {2, 0, 0, 1, "(￥－－)/ ."},
    {3, 0, 0, 2, ":-P"},
    {4, 0, 0, 3, ":-("},
    {5, 0, 0, 4, ";-)"},
    {6, 0, 0, 5, ":-O"},
    {7, 0, 0, 6, "o_O"},
    {8, 0, 0, 7, "@_@"},
    {9, 0, 0, 8, "一 一+"},
    {10, 0, 1, 0, "→_→"},
    {11, 0, 1, 1, "^_^"},
    {12, 0, 1, 2, "\\(^o^)/"},
    {13, 0, 1, 3, "└(^o^)┘"},
    {14, 0, 1, 4, "Y(^_^)Y"},
    {15, 0, 1, 5, "凸^-^凸"},
    {16, 0, 1, 6, "::>_<::"},
    {17, 0, 1, 7, "~>_<~+"},
    {18, 0, 1, 8, "#^_^#"},
    {21, 0, 2, 0, "o(-\"-)o"},
    {22, 0, 2, 1, "^*(- -)*^"},
    {23, 0, 2, 2, "($ _ $)"},
    {24, 0, 2, 3, "(☆_☆)"},
    {25, 0, 2, 4, "⊙﹏⊙‖∣"},
    {26, 0, 2, 5, "⊙︿⊙"},
    {27, 0, 2, 6, "⊙﹏⊙"},
    {19, 0, 2, 7, "^_^o~ 努力！"},
    {28, 0, 2, 8, "(⊙０⊙)"},
    {29, 0, 3, 0, "(⊙_⊙)?"},
    {30, 0, 3, 1, "(⊙ｏ⊙)"},
    {31, 0, 3, 2, "●︿●"},
    {32, 0, 3, 3, "●﹏●"},
    {33, 0, 3, 4, "●０●"},
    {34, 0, 3, 5, "●▽●"},
    {35, 0, 3, 6, "╯﹏╰"},
    {20, 0, 3, 7, "-_-。sorry！"},
    {36, 0, 3, 8, "(┬＿┬)"},
    {37, 0, 4, 0, "(＞﹏＜)"},
    {38, 0, 4, 1, "(>^ω^<)"},
    {39, 0, 4, 2, "(ˉ﹃ˉ)"},
    {40, 0, 4, 3, "(^。^)y-~~"},
    {41, 0, 4, 4, "(^_^)∠※"},
    {42, 0, 4, 5, "<( ^ )（θ"},
    {43, 0, 4, 6, "(#‵′)凸"},
    {44, 0, 4, 7, "<(‵^′)>"},
    {45, 0, 4, 8, "ψ(╰_╯)"},
    {46, 0, 5, 0, "(ㄒoㄒ)//"},
    {47, 0, 5, 1, "(～﹃～)~zZ"},
    {48, 0, 5, 2, "(─.─|||"},
    {49, 0, 5, 3, "(＃－－)/ ."},
    {52, 0, 5, 4, "(/ □ \\)"},
    {53, 0, 5, 5, "<(‵□′)/"},
    {54, 0, 5, 6, "( # ▽ # )"},
    {50, 0, 5, 7, "o(一＾一+)o"},
    {55, 0, 5, 8, "o(>﹏<)o"},
    {56, 0, 6, 0, "(-.-)=3"},
    {57, 0, 6, 1, "-____-\""},
    {58, 0, 6, 2, "(*^@^*)"},
    {59, 0, 6, 3, "._."},
    {60, 0, 6, 4, "~_~"},
    {61, 0, 6, 5, "(+_+)?"},
    {62, 0, 6, 6, "一 一+"},
    {51, 0, 6, 7, "√(─皿─)√"},
    {63, 0, 6, 8, "o_o ..."},
    {64, 0, 7, 0, "O__O\""},
    {65, 0, 7, 1, "?o?|||"},
    {66, 0, 7, 2, "(+_+)?"},
    {67, 0, 7, 3, "~w_w~ ..."},
    {68, 0, 7, 4, "^_^\""},
    {69, 0, 7, 5, "X﹏X"},
    {70, 0, 7, 6, "o_O???"},
    {71, 0, 7, 7, "^◎-"},
    {72, 0, 7, 8, "~_~"},
    {74, 0, 8, 0, "(⊙_⊙)？"},
    {76, 0, 8, 1, "%>_<%"},
    {73, 0, 8, 2, "( ‵o′)凸"},
    {75, 0, 8, 3, "(ˉ﹃ˉ）"},
    {77, 0, 8, 4, "(∩_∩)"},
    {78, 0, 8, 5, "Y(^o^)Y"},
    {79, 0, 8, 6, "(╯3╰)"},
    {80, 0, 8, 7, "( ˇ__ˇ )"},
    {81, 0, 8, 8, "(╯▽╰)"},
    // 组合
    {82, 1, 0, 0, "∝╬══→\u3000"},
    {83, 1, 0, 1, "8＜"},
    {84, 1, 0, 2, "○●○—"},
    {85, 1, 0, 3, "︻︼─一\u3000"},
    {86, 1, 0, 4, "▄︻┳一\u3000"},
    {87, 1, 0, 5, "︻┳═一\u3000"},
    {88, 1, 1, 0, "▄︻┳-一"},
    {89, 1, 1, 1, "--<-<-<@"},
    {90, 1, 1, 2, "<□:≡"},
    {91, 1, 1, 3, "(。。)nnn"},
    {92, 1, 1, 4, "(=^ ^=)"},
    {93, 1, 1, 5, "\\(0^◇^0)/"},
    {94, 1, 2, 0, "\xA9\x8E{[1.2.\xA7\xD9.4]", Encoding::Gbk},  // ⿴{[1.2.з.4]
    {95, 1, 2, 1, "Ｓhe，"},
    {96, 1, 2, 2, "вｙe вｙЁ"},
    {97, 1, 2, 3, "┢┦aΡｐy"},
    {98, 1, 2, 4, "╰☆╮"},
    {99, 1, 2, 5, "℡╲_/~↘-"},
    {100, 1, 3, 0, "(ii):"},
    {101, 1, 3, 1, "╬┅┅╬"},
    {102, 1, 3, 2, "╄→"},
    {103, 1, 3, 3, "ｖ1p°"},
    {104, 1, 3, 4, "ㄗs"},
    {105, 1, 3, 5, "нoнo..!"},
    {106, 1, 4, 0, "σκ"},
    {107, 1, 4, 1, "ｗǒ."},
};

// A page's bars may be listed in any order, since edges() sorts them; page 0's eight horizontal
// and eight vertical bars give nine rows and nine columns. A start of -8 makes that bar begin left
// of the page.
const Separator kSeparators[kSeparatorCount] = {
    // 心情: 9 x 9 cells
    {1, 0, Qt::Horizontal, 48, 0},
    {3, 0, Qt::Horizontal, 80, 0},
    {2, 0, Qt::Horizontal, 112, 0},
    {4, 0, Qt::Horizontal, 144, 0},
    {5, 0, Qt::Horizontal, 176, -8},
    {6, 0, Qt::Horizontal, 208, 0},
    {7, 0, Qt::Horizontal, 240, -8},
    {8, 0, Qt::Horizontal, 272, 0},
    {9, 0, Qt::Vertical, 56, 24},
    {10, 0, Qt::Vertical, 120, 24},
    {11, 0, Qt::Vertical, 184, 24},
    {12, 0, Qt::Vertical, 248, 24},
    {13, 0, Qt::Vertical, 312, 24},
    {14, 0, Qt::Vertical, 376, 24},
    {15, 0, Qt::Vertical, 440, 24},
    {16, 0, Qt::Vertical, 512, 24},
    // 组合: 6 x 5 cells
    {22, 1, Qt::Horizontal, 72, 0},
    {23, 1, Qt::Horizontal, 128, 0},
    {24, 1, Qt::Horizontal, 184, 0},
    {25, 1, Qt::Horizontal, 248, -8},
    {17, 1, Qt::Vertical, 88, 24},
    {18, 1, Qt::Vertical, 184, 24},
    {19, 1, Qt::Vertical, 280, 16},
    {20, 1, Qt::Vertical, 376, 24},
    {21, 1, Qt::Vertical, 480, 24},
};

// Cell edges of a page: the page edges and the bar positions between them.
std::vector<int> edges(int page, Qt::Orientation barOrientation, int first, int last) {
    // A page with no bar of this orientation yields just {first, last}, one cell.
    std::vector<int> out{first};
    for (const Separator& bar : kSeparators)
        if (bar.page == page && bar.orientation == barOrientation) out.push_back(bar.position);
    // Only the bar positions after the leading edge are sorted; last is appended after the sort.
    std::sort(out.begin() + 1, out.end());
    out.push_back(last);
    return out;
}

}  // namespace

QString pageCaption(int page) {
    // Any page other than 0 gets the second caption.
    return page == 0 ? QStringLiteral("心情") : QStringLiteral("组合");
}

QString Emoticon::caption() const {
    // Entries marked Gbk hold raw GBK bytes; all others are read as UTF-8.
    return encoding == Encoding::Gbk ? formats::gbk::decode(text) : QString::fromUtf8(text);
}

QRect Separator::rect() const {
    // Horizontal: kHorizontalBarLength by kBarThickness at (start, position), so bar 1 of page 0
    // is QRect(0, 48, 584, 2). Vertical swaps the roles: bar 9 is QRect(56, 24, 2, 288).
    return orientation == Qt::Horizontal
               ? QRect(start, position, kHorizontalBarLength, kBarThickness)
               : QRect(position, start, kBarThickness, kVerticalBarLength);
}

const Emoticon* emoticonTable() {
    return kEmoticons;
}

const Separator* separatorTable() {
    return kSeparators;
}

const Emoticon* emoticon(int label) {
    // Linear search; the first entry with that label wins, and an unknown label gives null.
    for (const Emoticon& e : kEmoticons)
        if (e.label == label) return &e;
    return nullptr;
}

QRect cellRect(int page, int row, int column) {
    // Columns run from x 2 to 574 and rows from y 24 to 304, so page 0 has xs = 2, 56, 120, ...,
    // 512, 574.
    const std::vector<int> xs = edges(page, Qt::Vertical, kFrame, kContainerRect.width() - kFrame);
    const std::vector<int> ys = edges(page, Qt::Horizontal, kGridTop, kContainerRect.height());
    // A negative index, or one past the last cell, gives an empty QRect: page 0 has 10 column
    // edges, so column 9 fails.
    if (column < 0 || column + 1 >= int(xs.size()) || row < 0 || row + 1 >= int(ys.size()))
        return {};
    // Example: page 0, row 1, column 1 starts at left 58 and top 50 and ends one pixel before the
    // next edges, at right 119 and bottom 79.
    const int left = column == 0 ? xs[0] : xs[column] + kBarThickness;
    const int top = row == 0 ? ys[0] : ys[row] + kBarThickness;
    return QRect(QPoint(left, top), QPoint(xs[column + 1] - 1, ys[row + 1] - 1));
}

}  // namespace editing::emoticons
