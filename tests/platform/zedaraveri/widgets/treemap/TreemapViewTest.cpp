#include "TreemapTestScene.h"

#include <zedaraveri/widgets/treemap/TreemapView.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using widgets::TreemapRect;
using widgets::TreemapView;

// Three rectangles in three quarters of the scene; the bottom-right quarter is background.
class TreemapViewTest : public testing::Test
{
protected:
	void SetUp() override
	{
		topLeft = map.add(QRectF(0, 0, 500, 500), 0, "top_left");
		topRight = map.add(QRectF(500, 0, 500, 500), 1, "top_right");
		bottomLeft = map.add(QRectF(0, 500, 500, 500), 2, "bottom_left");
		map.scene.setView(&view);
		view.resize(400, 300);
		view.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
	}

	QPoint at(const QPointF &scenePoint) const { return view.mapFromScene(scenePoint); }
	QPoint centreOf(const TreemapRect *rect) const { return at(rect->rect().center()); }

	void click(const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
	{
		QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, pos);
	}

	void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
	{
		QTest::mousePress(view.viewport(), Qt::LeftButton, modifiers, from);
		const QPoint middle = (from + to) / 2;
		for (const QPoint &pos : {middle, to})
		{
			QMouseEvent move(QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
				modifiers);
			QApplication::sendEvent(view.viewport(), &move);
		}
		QTest::mouseRelease(view.viewport(), Qt::LeftButton, modifiers, to);
	}

	QList<QGraphicsItem *> selected() const { return map.scene.selectedItems(); }

	TreemapTestScene map;
	TreemapView view;
	TreemapRect *topLeft = nullptr;
	TreemapRect *topRight = nullptr;
	TreemapRect *bottomLeft = nullptr;
};

TEST_F(TreemapViewTest, TheSceneFillsTheViewWithoutScrollBarsAndFollowsItsSize)
{
	EXPECT_EQ(map.scene.getView(), &view);
	EXPECT_EQ(view.scene(), &map.scene);
	EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
	EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
	EXPECT_FALSE(view.renderHints().testFlag(QPainter::Antialiasing));

	const auto expectFilled = [this](const QRectF &sceneRect) {
		const QRect shown = view.mapFromScene(sceneRect).boundingRect();
		const QRect viewport = view.viewport()->rect();
		EXPECT_TRUE(viewport.adjusted(-1, -1, 1, 1).contains(shown)) << "the whole scene is in sight";
		EXPECT_GE(shown.width(), viewport.width() - 6);
		EXPECT_GE(shown.height(), viewport.height() - 6);
	};
	expectFilled(QRectF(0, 0, 1000, 1000));

	view.resize(600, 150);
	QApplication::processEvents();
	expectFilled(QRectF(0, 0, 1000, 1000));

	map.scene.setSceneRect(0, 0, 2000, 500);
	QApplication::processEvents();
	expectFilled(QRectF(0, 0, 2000, 500));
}

TEST_F(TreemapViewTest, AClickSelectsOneRectangleAndAnnouncesItOnce)
{
	QSignalSpy changes(&map.scene, &QGraphicsScene::selectionChanged);
	click(centreOf(topLeft));
	EXPECT_EQ(selected(), QList<QGraphicsItem *>{topLeft});
	EXPECT_EQ(changes.count(), 1);

	click(centreOf(topRight));
	EXPECT_EQ(selected(), QList<QGraphicsItem *>{topRight});
	EXPECT_EQ(changes.count(), 2) << "replacing the selection is one change, not a clear and a select";

	click(centreOf(topRight));
	EXPECT_EQ(selected(), QList<QGraphicsItem *>{topRight});
	EXPECT_EQ(changes.count(), 2) << "clicking the selection again changes nothing";

	// The second press of a quick double click arrives as a double click.
	QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(bottomLeft));
	QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(bottomLeft));
	EXPECT_EQ(selected(), QList<QGraphicsItem *>{bottomLeft});
	EXPECT_EQ(changes.count(), 3);
}

TEST_F(TreemapViewTest, CtrlClickAddsAndRemovesOneRectangle)
{
	click(centreOf(topLeft));
	QSignalSpy changes(&map.scene, &QGraphicsScene::selectionChanged);
	click(centreOf(bottomLeft), Qt::ControlModifier);
	EXPECT_TRUE(topLeft->isSelected());
	EXPECT_TRUE(bottomLeft->isSelected());
	EXPECT_EQ(selected().size(), 2);

	click(centreOf(topLeft), Qt::ControlModifier);
	EXPECT_FALSE(topLeft->isSelected());
	EXPECT_EQ(selected(), QList<QGraphicsItem *>{bottomLeft});
	EXPECT_EQ(changes.count(), 2);

	click(at(QPointF(750, 750)), Qt::ControlModifier);
	EXPECT_EQ(selected(), QList<QGraphicsItem *>{bottomLeft}) << "Ctrl+click on the background keeps the selection";
}

TEST_F(TreemapViewTest, AClickOnTheBackgroundClearsTheSelection)
{
	click(centreOf(topLeft));
	QSignalSpy changes(&map.scene, &QGraphicsScene::selectionChanged);
	click(at(QPointF(750, 750)));
	EXPECT_TRUE(selected().isEmpty());
	EXPECT_EQ(changes.count(), 1);
	click(at(QPointF(750, 750)));
	EXPECT_EQ(changes.count(), 1);
}

TEST_F(TreemapViewTest, ADragOverRectanglesSelectsWhatTheRubberBandTouches)
{
	click(centreOf(bottomLeft));
	drag(centreOf(topLeft), centreOf(topRight));
	EXPECT_TRUE(topLeft->isSelected());
	EXPECT_TRUE(topRight->isSelected());
	EXPECT_FALSE(bottomLeft->isSelected()) << "a plain drag replaces the selection";

	drag(at(QPointF(750, 900)), at(QPointF(250, 900)), Qt::ControlModifier);
	EXPECT_EQ(selected().size(), 3) << "Ctrl+drag adds to the selection";
}

TEST(TreemapSceneImpl, AViewGivenLaterTakesTheSceneAndADeletedViewIsForgotten)
{
	TreemapTestScene map;
	EXPECT_EQ(map.scene.getRects().size(), 0);
	map.add(QRectF(0, 0, 10, 10));
	EXPECT_EQ(&map.scene.getRects(), &map.rects);
	EXPECT_EQ(map.scene.itemIndexMethod(), QGraphicsScene::NoIndex);
	EXPECT_EQ(map.scene.backgroundBrush().color(), widgets::TreemapSceneImpl::getBackgroundColor());

	TreemapView first;
	auto second = std::make_unique<TreemapView>();
	map.scene.setView(&first);
	map.scene.setView(second.get());
	EXPECT_EQ(first.scene(), nullptr);
	EXPECT_EQ(second->scene(), &map.scene);
	EXPECT_EQ(map.scene.getView(), second.get());
	second.reset();
	EXPECT_EQ(map.scene.getView(), nullptr);
	map.scene.setSceneRect(0, 0, 50, 50); // nothing left to fit
}

} // namespace
