#include "formats/file_filter.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileSystemModel>

#include "support/qstring_printer.h"

namespace {

// Each filter as the dialog's list shows it, and the patterns Qt's own dialog
// then filters on (the first entry's).
TEST(QtNameFilters, EachDescriptionShowsItsPatternsOnceAndQtReadsThem) {
    struct Case {
        QString filter;
        QStringList shown;
        QStringList patterns;
    } const cases[] = {
        {QStringLiteral("MP3音频(*.mp3)|*.mp3"),
         {QStringLiteral("MP3音频(*.mp3)")},
         {QStringLiteral("*.mp3")}},
        // Full-width brackets are no pattern list to Qt: it gets its own.
        {QStringLiteral("文本文件（*.txt）|*.txt|所有文件|*.* "),
         {QStringLiteral("文本文件（*.txt） (*.txt)"), QStringLiteral("所有文件 (*)")},
         {QStringLiteral("*.txt")}},
        {QStringLiteral("BMP位图文件|*.bmp"),
         {QStringLiteral("BMP位图文件 (*.bmp)")},
         {QStringLiteral("*.bmp")}},
        {QStringLiteral("图片(*.jpg *.png)|*.jpg;*.png"),
         {QStringLiteral("图片(*.jpg *.png)")},
         {QStringLiteral("*.jpg"), QStringLiteral("*.png")}},
        // A description naming other patterns than its own still gets its own.
        {QStringLiteral("图片(*.jpg)|*.png"),
         {QStringLiteral("图片(*.jpg) (*.png)")},
         {QStringLiteral("*.png")}},
        {QStringLiteral("所有文件(*.*)|*.*"),
         {QStringLiteral("所有文件(*.*) (*)")},
         {QStringLiteral("*")}},
        {QStringLiteral("空|  |文本|*.txt"),
         {QStringLiteral("文本 (*.txt)")},
         {QStringLiteral("*.txt")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        const QStringList shown = formats::qtNameFilters(c.filter);
        EXPECT_EQ(shown, c.shown);

        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(shown);
        const auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_TRUE(model);
        EXPECT_EQ(model->nameFilters(), c.patterns);
    }
    EXPECT_EQ(formats::qtNameFilters(QString()), QStringList());
}

}  // namespace
