#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <Orvanta/RenderScene.h>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class Marker : public QLabel
{
	Q_OBJECT

public:
	using QLabel::QLabel;
};

class ViewportsOverlaysTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		for (int i = 0; i < 2; ++i)
		{
			viewports[i] = new ViewportWindowScene(QStringLiteral("viewport_%1").arg(i), &scene);
			viewports[i]->resize(400, 300);
			viewports[i]->show();
		}
	}
	void TearDown() override
	{
		for (auto &viewport : viewports)
			delete viewport.data();
	}

	// An overlay of a fixed size.
	static QWidget *overlay(int width, int height)
	{
		auto *widget = new QLabel;
		widget->setFixedSize(width, height);
		return widget;
	}
	// Added and shown, as the owner of an overlay does.
	static void show(ViewportsOverlays &overlays, ViewportWindowScene *viewport, QWidget *widget, int placement)
	{
		overlays.overlayOnViewport(viewport, widget, placement);
		widget->show();
	}

	Orvanta::RenderScene scene;
	QPointer<ViewportWindowScene> viewports[2];
};

TEST_F(ViewportsOverlaysTest, ViewportsAreAnnouncedAndForgotten)
{
	ViewportsOverlays overlays;
	QSignalSpy added(&overlays, &ViewportsOverlays::viewportAdded);
	QSignalSpy removed(&overlays, &ViewportsOverlays::viewportRemoved);
	overlays.addViewport(viewports[0]);
	overlays.addViewport(viewports[1]);
	overlays.addViewport(viewports[0]);
	EXPECT_EQ(added.count(), 2) << "a known viewport is not added twice";
	EXPECT_EQ(overlays.getViewports(), (QVector<ViewportWindowScene *>{viewports[0], viewports[1]}));

	QWidget *kept = overlay(50, 20);
	show(overlays, viewports[0], kept, ViewportsOverlays::PLACEMENT_TOP_LEFT);
	overlays.removeViewport(viewports[0]);
	ASSERT_EQ(removed.count(), 1);
	EXPECT_EQ(removed[0][0].value<ViewportWindowScene *>(), viewports[0].data());
	EXPECT_TRUE(overlays.overlays(viewports[0]).isEmpty()) << "its overlays are forgotten";
	EXPECT_EQ(overlays.getViewports(), QVector<ViewportWindowScene *>{viewports[1]});

	delete viewports[1].data();
	EXPECT_EQ(removed.count(), 2) << "a deleted viewport goes by itself";
	EXPECT_TRUE(overlays.getViewports().isEmpty());
}

TEST_F(ViewportsOverlaysTest, ADeadOverlayIsSkippedAndTheRestCloseUp)
{
	ViewportsOverlays overlays;
	overlays.addViewport(viewports[0]);
	QWidget *first = overlay(100, 30);
	QWidget *second = overlay(80, 20);
	show(overlays, viewports[0], first, ViewportsOverlays::PLACEMENT_TOP_LEFT);
	show(overlays, viewports[0], second, ViewportsOverlays::PLACEMENT_TOP_LEFT);
	EXPECT_EQ(second->pos(), QPoint(10, 50));
	delete first;
	EXPECT_EQ(overlays.overlays(viewports[0]), QVector<QWidget *>{second});
	EXPECT_TRUE(QTest::qWaitFor([&] { return second->pos() == QPoint(10, 10); }, 5000));
}

TEST_F(ViewportsOverlaysTest, PlacementsStackFromTheirCorner)
{
	ViewportsOverlays overlays;
	overlays.addViewport(viewports[0]);
	QWidget *topA = overlay(100, 30);
	QWidget *bottomA = overlay(200, 40);
	QWidget *topB = overlay(60, 20);
	QWidget *bottomB = overlay(100, 50);
	show(overlays, viewports[0], topA, ViewportsOverlays::PLACEMENT_TOP_LEFT);
	show(overlays, viewports[0], bottomA, ViewportsOverlays::PLACEMENT_BOTTOM_CENTER);
	show(overlays, viewports[0], topB, ViewportsOverlays::PLACEMENT_TOP_LEFT);
	show(overlays, viewports[0], bottomB, ViewportsOverlays::PLACEMENT_BOTTOM_CENTER);

	EXPECT_EQ(topA->parentWidget(), viewports[0].data());
	EXPECT_EQ(topA->pos(), QPoint(10, 10));
	EXPECT_EQ(topB->pos(), QPoint(10, 50));
	EXPECT_EQ(bottomA->pos(), QPoint(100, 300 - 10 - 40));
	EXPECT_EQ(bottomB->pos(), QPoint(150, 300 - 10 - 40 - 10 - 50)) << "above the earlier one";

	bottomA->hide();
	EXPECT_EQ(bottomB->pos(), QPoint(150, 300 - 10 - 50)) << "a hidden overlay leaves its place";
	bottomA->show();
	EXPECT_EQ(bottomA->pos(), QPoint(100, 300 - 10 - 40));

	viewports[0]->resize(600, 500);
	EXPECT_EQ(bottomA->pos(), QPoint(200, 500 - 10 - 40)) << "follows the viewport's size";
	EXPECT_EQ(bottomB->pos(), QPoint(250, 500 - 10 - 40 - 10 - 50));
	EXPECT_EQ(topB->pos(), QPoint(10, 50));
}

TEST_F(ViewportsOverlaysTest, FindOverlayGivesTheFirstLiveOneOfAClassPerViewport)
{
	ViewportsOverlays overlays;
	overlays.overlayOnViewports([](ViewportWindowScene *) { return overlay(10, 10); }, 0);
	EXPECT_TRUE(overlays.getViewports().isEmpty()) << "no viewport known yet";
	overlays.addViewport(viewports[0]);
	overlays.addViewport(viewports[1]);

	QVector<ViewportWindowScene *> asked;
	overlays.overlayOnViewports(
		[&asked](ViewportWindowScene *viewport) {
			asked.append(viewport);
			return new Marker(viewport->getName());
		},
		ViewportsOverlays::PLACEMENT_BOTTOM_CENTER);
	EXPECT_EQ(asked, (QVector<ViewportWindowScene *>{viewports[0], viewports[1]}));
	Marker *marker = overlays.findOverlay<Marker>(viewports[1]);
	ASSERT_NE(marker, nullptr);
	EXPECT_EQ(marker->text(), QStringLiteral("viewport_1"));
	EXPECT_EQ(overlays.findOverlay<Marker>(viewports[0])->text(), QStringLiteral("viewport_0"));

	delete marker;
	EXPECT_EQ(overlays.findOverlay<Marker>(viewports[1]), nullptr);
	EXPECT_NE(overlays.findOverlay<QLabel>(viewports[0]), nullptr) << "a base class finds the marker too";
}

} // namespace

#include "ViewportsOverlaysTest.moc"
