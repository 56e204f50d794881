#pragma once
// A small borderless window with a search box and eight search labels (pressed
// with the left button) and the forum label. Modeless, owned by the main window;
// it is moved by dragging it.

#include <QHash>
#include <QPixmap>

#include "tools/web_addresses.h"
#include "widgets/form_window.h"

class QGroupBox;
class QLineEdit;
namespace widgets {
class PictureButton;
class TransparentLabel;
}  // namespace widgets

class WebSearchWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit WebSearchWindow(QWidget* owner = nullptr);

    void onCloseButtonClicked();
    void onWebSearchLabelMouseDown();
    void onImageSearchLabelMouseDown();
    void onLyricsSearchLabelMouseDown();
    void onSoftwareSearchLabelMouseDown();
    void onMp3SearchLabelMouseDown();
    void onDictionarySearchLabelMouseDown();
    void onKnowledgeSearchLabelMouseDown();
    void onNewsSearchLabelMouseDown();
    void onForumLabelMouseDown();

    widgets::PictureButton* closeButton = nullptr;     // 关闭
    widgets::TransparentLabel* promptLabel = nullptr;  // 透明标签1
    QLineEdit* searchBox = nullptr;                    // 编辑框1
    QGroupBox* group = nullptr;                        // 分组框1
    widgets::TransparentLabel* forumLabel = nullptr;   // 透明标签10
    // 透明标签N is label(N), 1 to 10.
    widgets::TransparentLabel* label(int number) const { return labels_.value(number); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Opens the row's search for the search box's whole content.
    void search(tools::Search row);

    QHash<int, widgets::TransparentLabel*> labels_;
    QPixmap background_;
};
