#include "RisingTriangle.h"

#include <zedaraveri/MeshAnimationsWidget.h>

#include <Orvanta/MeshAnimation.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QSlider>

#include <gtest/gtest.h>

namespace
{

Orvanta::Ptr<Orvanta::MeshAnimation> risingAnimation(int frames)
{
	return std::make_shared<Orvanta::MeshAnimation>(risingTriangle(frames, 100.0));
}

// Pixels that are not the background colour of the first one.
int drawnPixels(const QImage &image)
{
	int count = 0;
	const QRgb background = image.pixel(0, 0);
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			count += image.pixel(x, y) != background ? 1 : 0;
	return count;
}

} // namespace

TEST(MeshAnimationsWidget, ShowsThePathTheFrameCountAndEachFrameDrawn)
{
	MeshAnimationsWidget widget(risingAnimation(4), QStringLiteral("robot.mesh"));
	widget.resize(400, 320);
	widget.show();
	EXPECT_EQ(widget.findChild<QLabel *>(QStringLiteral("path"))->text(), "robot.mesh");
	EXPECT_EQ(widget.findChild<QLabel *>(QStringLiteral("frames"))->text(), "Frame 1 of 4");
	EXPECT_EQ(widget.frameCount(), 4);
	EXPECT_EQ(widget.findChild<QSlider *>()->maximum(), 3);

	const QImage first = widget.frameImage();
	EXPECT_GT(drawnPixels(first), 0);
	QSignalSpy changed(&widget, &MeshAnimationsWidget::frameChanged);
	widget.findChild<QSlider *>()->setValue(3);
	EXPECT_EQ(widget.currentFrame(), 3);
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(widget.findChild<QLabel *>(QStringLiteral("frames"))->text(), "Frame 4 of 4");
	EXPECT_GT(drawnPixels(widget.frameImage()), 0);
	EXPECT_NE(widget.frameImage(), first) << "the triangle rose";

	widget.setFrame(99);
	EXPECT_EQ(widget.currentFrame(), 3) << "clamped to the last frame";
	widget.setFrame(-5);
	EXPECT_EQ(widget.currentFrame(), 0);
}

TEST(MeshAnimationsWidget, PlayStepsThroughTheFramesAndWrapsUntilPaused)
{
	MeshAnimationsWidget widget(risingAnimation(3), QStringLiteral("robot.mesh"));
	QPushButton *play = widget.findChild<QPushButton *>();
	ASSERT_NE(play, nullptr);
	EXPECT_EQ(play->text(), "Play");
	QSignalSpy changed(&widget, &MeshAnimationsWidget::frameChanged);
	play->click();
	EXPECT_TRUE(widget.isPlaying());
	EXPECT_EQ(play->text(), "Pause");
	// 100 frames a second: frames 1, 2, then 0 again.
	ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 3; }, 5000));
	EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
	EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
	EXPECT_EQ(changed.at(2).at(0).toInt(), 0);
	play->click();
	EXPECT_FALSE(widget.isPlaying());
	EXPECT_EQ(play->text(), "Play");
}

TEST(MeshAnimationsWidget, OneFrameOrNoneHasNothingToPlay)
{
	for (int frames : {0, 1})
	{
		MeshAnimationsWidget widget(risingAnimation(frames), QStringLiteral("still.anim"));
		QPushButton *play = widget.findChild<QPushButton *>();
		EXPECT_FALSE(play->isEnabled()) << frames;
		widget.setPlaying(true);
		EXPECT_FALSE(widget.isPlaying()) << frames;
		EXPECT_EQ(widget.currentFrame(), 0) << frames;
	}
	MeshAnimationsWidget empty(nullptr, QStringLiteral("none.anim"));
	EXPECT_EQ(empty.frameCount(), 0);
	EXPECT_EQ(empty.findChild<QLabel *>(QStringLiteral("frames"))->text(), "No frames");
}
