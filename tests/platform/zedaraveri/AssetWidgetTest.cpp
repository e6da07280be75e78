#include <zedaraveri/AssetWidget.h>

#include "TestProject.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/AssetReplacerDelegate.h>
#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// A project with one image, its manager registered as the editor's.
class AssetWidgetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.writePng("textures/grass.png", 2, 2, Qt::green);
		assets = project.open();
		ASSERT_TRUE(assets);
		depr::g.assetManager = assets.get();
		grass = assets->asset(project.path("textures/grass.png")).guid();
		ASSERT_FALSE(grass.isEmpty());
	}
	void TearDown() override { depr::g.assetManager = nullptr; }

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	Orvanta::OGUID grass;
};

TEST_F(AssetWidgetTest, ShowsTheDataRelativePathNoneOrMissing)
{
	const Orvanta::OGUID runtime = assets->asset(grass).findPRuntime().guid();
	ASSERT_FALSE(runtime.isEmpty());
	const Orvanta::OGUID unknown = Orvanta::OGUID::generate();
	struct Case
	{
		const char *name;
		Orvanta::OGUID guid;
		QString text;
	};
	const Case cases[] = {
		{"an asset", grass, "textures/grass.png"},
		{"a runtime shows its asset", runtime, "textures/grass.png"},
		{"the empty GUID", Orvanta::OGUID(), "None"},
		{"a GUID nobody knows", unknown, "Missing (" + as::guidToText(unknown) + ")"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		AssetWidget widget;
		widget.setGUID(c.guid);
		EXPECT_EQ(widget.displayText(), c.text);
	}
	AssetWidget fresh;
	EXPECT_EQ(fresh.displayText(), "None");
}

TEST_F(AssetWidgetTest, TheTextFollowsAMoveAndARemovalOfTheHeldAsset)
{
	AssetWidget widget;
	widget.setGUID(grass);
	ASSERT_TRUE(assets->moveSync(grass, project.path("ground/grass.png")));
	EXPECT_EQ(widget.displayText(), "ground/grass.png");
	ASSERT_TRUE(assets->removeSync(grass));
	EXPECT_EQ(widget.displayText(), "Missing (" + as::guidToText(grass) + ")");
	EXPECT_EQ(widget.getGUID(), grass) << "the option keeps its value until the user changes it";
}

TEST_F(AssetWidgetTest, ValueChangedFollowsEveryChangeOfTheGuidByCodeToo)
{
	AssetWidget widget;
	QSignalSpy changed(&widget, &AssetWidget::valueChanged);
	struct Step
	{
		Orvanta::OGUID guid;
		int emitted;
	};
	const Step steps[] = {{grass, 1}, {grass, 1}, {Orvanta::OGUID(), 2}, {Orvanta::OGUID(), 2}, {grass, 3}};
	for (const Step &step : steps)
	{
		widget.setGUID(step.guid);
		EXPECT_EQ(widget.getGUID(), step.guid);
		EXPECT_EQ(changed.count(), step.emitted);
	}
}

TEST_F(AssetWidgetTest, BrowseAsksTheChooserAndKeepsTheChosenAsset)
{
	struct Asked
	{
		std::shared_ptr<as::Filter> filter;
		QString title;
		Orvanta::OGUID selected;
		bool runtimes = true;
		Dialogs::AssetCallback callback;
	};
	Asked asked;
	int calls = 0;
	Dialogs::Functions answers;
	answers.browseAsset = [&](const Dialogs::AssetCallback &callback, std::shared_ptr<as::Filter> filter,
							  const QString &title, const Orvanta::OGUID &selected, bool runtimes) {
		++calls;
		asked = {std::move(filter), title, selected, runtimes, callback};
	};
	const Dialogs::Override override(answers);

	const auto images = as::AssetFilter::create(Orvanta::Vector<int>{6});
	auto widget = std::make_unique<AssetWidget>();
	widget->setFilter(images);
	QSignalSpy changed(widget.get(), &AssetWidget::valueChanged);

	widget->findChild<QToolButton *>("BrowseButton")->click();
	ASSERT_EQ(calls, 1);
	EXPECT_EQ(asked.filter, images);
	EXPECT_FALSE(asked.title.isEmpty());
	EXPECT_TRUE(asked.selected.isEmpty());
	EXPECT_FALSE(asked.runtimes);
	// The user picked the image; the chooser also names its runtime, which the widget does not keep.
	asked.callback(grass, assets->asset(grass).findPRuntime().guid());
	EXPECT_EQ(widget->getGUID(), grass);
	EXPECT_EQ(widget->displayText(), "textures/grass.png");
	EXPECT_EQ(changed.count(), 1);

	widget->browse();
	EXPECT_EQ(asked.selected, grass) << "the chooser starts at the held asset";
	// Cancelled: the callback never runs and nothing changes. A late answer after the widget is gone
	// is dropped.
	widget.reset();
	asked.callback(Orvanta::OGUID::generate(), Orvanta::OGUID());
}

TEST_F(AssetWidgetTest, WithAReplacerDelegateTheFieldTakesOneDroppedAssetItsFilterAccepts)
{
	using Dragged = AssetsMimeDataHandler::DraggedAsset;
	const Orvanta::OGUID other = Orvanta::OGUID::generate();
	const Dragged image{grass, as::ASSET_TYPE_TEXTURE, {}};
	const Dragged mesh{other, as::ASSET_TYPE_MESH, {}};
	struct Case
	{
		const char *name;
		std::unique_ptr<QMimeData> data;
		bool taken;
	};
	Case cases[] = {
		{"one image", std::unique_ptr<QMimeData>(AssetsMimeDataHandler::create(QVector<Dragged>{image})), true},
		{"a mesh the filter refuses", std::unique_ptr<QMimeData>(AssetsMimeDataHandler::create(QVector<Dragged>{mesh})),
			false},
		{"two images", std::unique_ptr<QMimeData>(AssetsMimeDataHandler::create(QVector<Dragged>{image, image})),
			false},
		{"plain text", std::unique_ptr<QMimeData>(new QMimeData), false},
	};
	cases[3].data->setText(QStringLiteral("textures/grass.png"));
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		AssetWidget widget;
		widget.setReplacerDelegate(
			AssetReplacerDelegateFactory::create(as::AssetFilter::create(Orvanta::Vector<int>{as::ASSET_TYPE_TEXTURE})));
		EXPECT_TRUE(widget.acceptDrops());
		QSignalSpy changed(&widget, &AssetWidget::valueChanged);
		QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, c.data.get(), Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(&widget, &enter);
		EXPECT_EQ(enter.isAccepted(), c.taken);
		QDropEvent drop(QPointF(1, 1), Qt::CopyAction, c.data.get(), Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(&widget, &drop);
		EXPECT_EQ(drop.isAccepted(), c.taken);
		EXPECT_EQ(widget.getGUID(), c.taken ? grass : Orvanta::OGUID());
		EXPECT_EQ(changed.count(), c.taken ? 1 : 0);
	}
	AssetWidget plain;
	EXPECT_FALSE(plain.acceptDrops()) << "without a delegate the field takes no drops";
}

TEST_F(AssetWidgetTest, ThePostfixShowsOnlyWithText)
{
	AssetWidget widget;
	QLabel *postfix = nullptr;
	for (QLabel *label : widget.findChildren<QLabel *>())
		postfix = label;
	ASSERT_TRUE(postfix);
	EXPECT_TRUE(postfix->isHidden());
	widget.setPostfix("(.png only)");
	EXPECT_EQ(widget.postfix(), "(.png only)");
	EXPECT_FALSE(postfix->isHidden());
	widget.setPostfix(QString());
	EXPECT_TRUE(postfix->isHidden());
}

} // namespace
