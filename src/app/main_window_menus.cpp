// The main window's six hidden menus, as an outline: two blanks per level,
// "caption|icon" where the item shows a menu icon, "-" a separator line.
#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <functional>

#include "app/document_load.h"
#include "app/main_window.h"
#include "app/resources_access.h"

namespace {

// Each line's leading blanks give its depth, and a line with deeper lines under it becomes a
// submenu. The text before the last "|" is the caption by which bind() and menuItem() find the
// item, "&" included, so a table must write "新建&X" and not "新建".
const char* const kMenuOutline = R"(文件
  新建&X|8
  打开&D|1
  保存&B|12
  另存为&L|13
  历史记录|11
    历史1
    清除记录
  打印|37
  退出&T|2
编辑
  全选
  -
  剪切
  复制
  粘贴
  字体
  字体转换
    小写转大写
    大写转小写
    简体转繁体
    繁体转简体
    简体转火星
    火星转简体
  字符表情
  -
  菜单颜色
    默认
    蓝色
    灰色
    雅绿
    粉红
    青春
    古朴
    自定义
  界面颜色
  背景颜色
  -
  清空
  查找
  -
  滚动条
    无滚动条
    横向
    纵向
    横向及纵向
  边框
    无边框
    凹入式
    凸出式
    浅凹入式
    单框式
    单线边框式
  -
  打开网址
  不懂就搜索
    搜索相关信息
    搜索该字(词)意思
功能
  关机|27
  重启|35
  -
  运行|19
  计算器|24
  放大镜|23
  打开CMD|16
  磁盘清理|1
  碎片整理|21
  清空回收站|7
  系统记事本|6
  打开注册表|36
  打开组策略|40
  打开任务管理器|39
工具
  多面阅读|3
  mp3播放|29
  影音播放|38
  打开浏览器|25
  QQ聊天|28
  截图工具|26
  农历日历|32
  在线导航|33
  在线搜索|34
  软件关于|30
设置
  记事选项...
菜单
  显示窗口|14
  悬浮窗
    显示
    隐藏
  -
  帮助|30
    软件帮助
    关闭记录
    更新记录
    软件更新
    退出更新
    关于
  -
  退出记事
)";

}  // namespace

namespace {

// One outline line: its caption, its icon index (-1 for none) and the lines nested under it.
struct Node {
    QString caption;
    int icon = -1;
    QList<Node> children;
};

QList<Node> parseOutline(const char* outline) {
    QList<Node> roots;
    QList<QList<Node>*> levels{&roots};
    for (const QString& raw : QString::fromUtf8(outline).split(u'\n', Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        // Depth is half the count of leading blanks; for example, "    历史1" has 4 blanks, so its
        // depth is 2.
        const int level = int((raw.size() - raw.trimmed().size()) / 2);
        const qsizetype bar = line.lastIndexOf(u'|');
        Node node;
        // A "|" at position 0 is not taken as an icon mark, so such a line keeps its whole text as
        // the caption.
        node.caption = bar > 0 ? line.left(bar) : line;
        node.icon = bar > 0 ? line.mid(bar + 1).toInt() : -1;
        // Cutting the stack to depth + 1 drops the child lists of earlier siblings and deeper
        // lines. After that, appending to this level can move its nodes without leaving a pointer
        // into them in use.
        levels.resize(level + 1);
        levels[level]->append(node);
        // The new node's children list becomes the target for the next line that is one level
        // deeper.
        levels.append(&levels[level]->last().children);
    }
    return roots;
}

}  // namespace

void MainWindow::buildMenus() {
    const QPixmap strip = app::resourcePixmap(QStringLiteral("menu_icons.png"));
    auto icon = [&](int index) -> QIcon {
        // Icons are 16-pixel cells side by side in one strip; index 12 needs a strip at least 208
        // wide. A missing strip or an index past its end gives an empty icon, not a failure.
        if (strip.isNull() || index < 0 || (index + 1) * 16 > strip.width()) return {};
        return QIcon(strip.copy(index * 16, 0, 16, 15));
    };
    // The counter is shared by every menu, so separators are named "-1", "-2", ... in build order
    // across all six menus.
    int separators = 0;
    std::function<void(QMenu*, const QList<Node>&)> fill = [&](QMenu* menu,
                                                               const QList<Node>& nodes) {
        for (const Node& node : nodes) {
            if (node.caption == QLatin1String("-")) {
                menu->addSeparator()->setObjectName(QStringLiteral("-%1").arg(++separators));
            } else if (node.children.isEmpty()) {
                QAction* action = menu->addAction(icon(node.icon), node.caption);
                action->setObjectName(node.caption);
                // Keyed by caption alone: a caption repeated anywhere in the outline leaves only
                // its last item reachable.
                items_.insert(node.caption, action);
            } else {
                QMenu* sub = menu->addMenu(icon(node.icon), node.caption);
                sub->setObjectName(node.caption);
                // The submenu's own action gets the name too, so it can be found by caption like a
                // plain item.
                sub->menuAction()->setObjectName(node.caption);
                submenus_.insert(node.caption, sub);
                fill(sub, node.children);
            }
        }
    };
    // Outline roots are taken in order: the first root fills fileMenu and the sixth fills
    // trayMenu.
    QMenu** tops[] = {&fileMenu, &editMenu, &functionsMenu, &toolsMenu, &settingsMenu, &trayMenu};
    const QList<Node> roots = parseOutline(kMenuOutline);
    for (int i = 0; i < roots.size(); ++i) {
        auto* menu = new QMenu(roots[i].caption, this);
        menu->setObjectName(roots[i].caption);
        // Top-level menus are also listed by caption, so submenu() finds them.
        submenus_.insert(roots[i].caption, menu);
        *tops[i] = menu;
        fill(menu, roots[i].children);
        menuPainter.attach(menu);
    }
    // Both captions must be in the outline; these two help items stay hidden until a handler shows
    // them.
    items_.value(QStringLiteral("关闭记录"))->setVisible(false);
    items_.value(QStringLiteral("退出更新"))->setVisible(false);
}

QAction* MainWindow::menuItem(const QString& caption) const {
    return items_.value(caption);
}

QMenu* MainWindow::submenu(const QString& caption) const {
    return submenus_.value(caption);
}

// Must run after buildMenus(), which fills items_.
void MainWindow::bind(const MenuBinding& binding) {
    const QString caption = QString::fromUtf8(binding.caption);
    QAction* action = items_.value(caption);
    if (!action) qFatal("MainWindow::bind: the menus hold no item \"%s\"", binding.caption);
    connect(action, &QAction::triggered, this, [this, handler = binding.handler] {
        // No command acts on a document that is still filling.
        if (!app::document::refuseWhileFilling(documentEditor)) (this->*handler)();
    });
    if (binding.shortcut) {
        action->setShortcut(QKeySequence(QString::fromLatin1(binding.shortcut)));
        addAction(action);  // works while the menu is hidden
    }
}

// Every table is bound in this order; binding one caption twice connects both handlers, and both
// run.
void MainWindow::wireMenus() {
    for (const auto& table :
         {appMenuTable(), editingMenuTable(), optionsMenuTable(), readerMenuTable(),
          calendarMenuTable(), screenshotMenuTable(), mediaMenuTable(), toolsMenuTable()})
        for (const MenuBinding& binding : table) bind(binding);
}
