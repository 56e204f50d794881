#pragma once
#include "platform/form_window.h"

class QLabel;
class QPushButton;
namespace platform {
class TransparentLabel;
}

// The program's version, maker and rights, with links to the forum and the blog.
class AboutWindow : public platform::FormWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner = nullptr);

    void onCreated() override;
    void onVersionLabelMouseDown(int x, int y);
    void onForumLabelMouseDown(int x, int y);
    void onBlogLabelMouseDown(int x, int y);
    void onOkButtonClicked();

    QLabel* banner = nullptr;                            // 图片框1
    platform::TransparentLabel* versionLabel = nullptr;  // 透明标签1
    platform::TransparentLabel* makerLabel = nullptr;    // 透明标签2
    platform::TransparentLabel* rightsLabel = nullptr;   // 透明标签3
    platform::TransparentLabel* forumLabel = nullptr;    // 透明标签4
    platform::TransparentLabel* blogLabel = nullptr;     // 透明标签5
    QPushButton* okButton = nullptr;                     // 按钮1
};
