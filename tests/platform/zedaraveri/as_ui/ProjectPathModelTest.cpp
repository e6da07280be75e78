#include "AssetUiTest.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Model.h>
#include <zedaraveri/as_ui/Presenter.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QStyle>

#include <gtest/gtest.h>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"parameters\": {}}";

// Icons made apart are compared by their pictures.
QImage pictureOf(const QIcon &icon)
{
	return icon.pixmap(16, 16).toImage();
}

class ProjectPathModelTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		project.write("materials/brick.mat", MATERIAL);
		project.write("core/base.mat", MATERIAL);
		project.write("notes/todo", "a plain file: no registered extension");
		project.write("../outside.mat", MATERIAL);
		ASSERT_NO_FATAL_FAILURE(openProject());
		presenter = std::make_unique<as::Presenter>(
			assets.get(), &thumbnails, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "");
		presenter->init(nullptr, nullptr, &icons);
	}

	Thumbnails thumbnails;
	as::DirIconStorage icons;
	std::unique_ptr<as::Presenter> presenter;
};

TEST_F(ProjectPathModelTest, FoldersAndFilesOfTheProjectAnswerTheNameAndIconTheBrowserShows)
{
	as::Model *model = presenter->getModel();
	ASSERT_NE(model, nullptr);
	QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);

	const QImage fileIcon = pictureOf(QApplication::style()->standardIcon(QStyle::SP_FileIcon));
	enum Icon
	{
		ROOT,
		FOLDER,
		SYSTEM,
		MATERIAL_FILE,
		PLAIN_FILE,
	};
	struct Case
	{
		QString path;
		QString name;
		Icon icon;
	};
	const QString root = project.root();
	const QString rootName = QDir(root).dirName();
	const Case found[] = {
		{root, rootName, ROOT},
		{QDir::cleanPath(root), rootName, ROOT},
		{root + "materials", "materials", FOLDER},
		{root + "materials/", "materials", FOLDER},
		{root + "core", "core", SYSTEM},
		{root + "materials/brick.mat", "brick.mat", MATERIAL_FILE},
		{"materials/brick.mat", "brick.mat", MATERIAL_FILE},
		{root + "core/base.mat", "base.mat", MATERIAL_FILE},
		{root + "notes/todo", "todo", PLAIN_FILE},
	};
	for (const Case &c : found)
	{
		SCOPED_TRACE(c.path.toStdString());
		const QModelIndex index = model->indexByPath(c.path);
		ASSERT_TRUE(index.isValid());
		EXPECT_EQ(index.model(), model);
		EXPECT_EQ(index.data(Qt::DisplayRole).toString(), c.name);
		const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
		switch (c.icon)
		{
		case ROOT: EXPECT_EQ(icon.cacheKey(), icons.icon(as::DirIconStorage::KIND_ROOT).cacheKey()); break;
		case FOLDER: EXPECT_EQ(icon.cacheKey(), icons.icon(as::DirIconStorage::KIND_FOLDER).cacheKey()); break;
		case SYSTEM: EXPECT_EQ(icon.cacheKey(), icons.icon(as::DirIconStorage::KIND_SYSTEM).cacheKey()); break;
		case MATERIAL_FILE: EXPECT_EQ(icon.cacheKey(), thumbnails.getTypedIcon("mat").cacheKey()); break;
		case PLAIN_FILE: EXPECT_EQ(pictureOf(icon), fileIcon); break;
		}
	}
	// A path asked again is the same row.
	const int rows = model->rowCount();
	EXPECT_EQ(rows, 6);
	EXPECT_EQ(model->indexByPath(root + "materials/brick.mat"), model->indexByPath("materials/brick.mat"));
	EXPECT_EQ(model->rowCount(), rows);

	for (const QString &path : {QString(), root + "materials/none.mat", root + "../outside.mat", root + "..",
			 QStringLiteral("/"), root + "materials/brick"})
		EXPECT_FALSE(model->indexByPath(path).isValid()) << path.toStdString();

	// A file that went is no file of the project any more.
	ASSERT_TRUE(assets->removeSync(probe->guid("materials/brick.mat")));
	EXPECT_FALSE(model->indexByPath(root + "materials/brick.mat").isValid());
}

} // namespace
