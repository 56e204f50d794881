#pragma once
#include "widgets/form_window.h"

class QLabel;
class QPushButton;
namespace widgets {
class TransparentLabel;
}

// The program's version, maker and rights, with links to the forum and the blog.
class AboutWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner = nullptr);

    void onCreated() override;
    void onVersionLabelMouseDown(int x, int y);
    void onForumLabelMouseDown(int x, int y);
    void onBlogLabelMouseDown(int x, int y);
    void onOkButtonClicked();

    QLabel* banner = nullptr;                           // 图片框1
    widgets::TransparentLabel* versionLabel = nullptr;  // 透明标签1
    widgets::TransparentLabel* makerLabel = nullptr;    // 透明标签2
    widgets::TransparentLabel* rightsLabel = nullptr;   // 透明标签3
    widgets::TransparentLabel* forumLabel = nullptr;    // 透明标签4
    widgets::TransparentLabel* blogLabel = nullptr;     // 透明标签5
    QPushButton* okButton = nullptr;                    // 按钮1
};
