/*
 * Registers font substitution lists so the face names the windows ask for resolve to installed
 * faces, each list in order of preference, and gives a widget application its default font. It
 * must run before windows build their fonts for the mapping to take effect.
 */
#include "platform/fonts.h"

#include <QApplication>
#include <QFont>

namespace platform {

void installFontSubstitutions() {
    const QString uming = QStringLiteral("AR PL UMing CN");
    const QString ukai = QStringLiteral("AR PL UKai CN");
    const QString hei = QStringLiteral("WenQuanYi Micro Hei");
    for (const char* name : {"宋体", "宋体-PUA", "SimSun", "新宋体", "NSimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(name), {uming, hei});
    QFont::insertSubstitutions(QStringLiteral("华文行楷"), {ukai, uming});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {hei});
    QFont::insertSubstitutions(QStringLiteral("SimHei"), {hei});
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), {hei});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    // The cast is null in a non-widget application or when there is no application object, so
    // setting a widget font is skipped there.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The windows were laid out for a 12-pixel Song face.
        QFont ui(QStringLiteral("宋体"));
        ui.setPixelSize(12);
        QApplication::setFont(ui);
    }
}

}  // namespace platform
