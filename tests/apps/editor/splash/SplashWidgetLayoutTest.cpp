#include "splash/SplashWidgetLayout.h"

#include "QtPrinters.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A stand-in label whose size hint is known, so the expected rectangles are plain numbers.
class HintWidget : public QWidget
{
public:
	HintWidget(QWidget *parent, QSize hint)
		: QWidget(parent)
		, hint_(hint)
	{
	}
	QSize sizeHint() const override { return hint_; }

private:
	QSize hint_;
};

struct Fixture
{
	Fixture()
		: host(new QWidget)
		, version(new HintWidget(host.get(), QSize(120, 30)))
		, title(new HintWidget(host.get(), QSize(300, 28)))
		, details(new HintWidget(host.get(), QSize(200, 20)))
		, notice(new HintWidget(host.get(), QSize(400, 18)))
		, layout(new SplashWidgetLayout(host.get(), version, title, details, notice))
	{
	}

	std::unique_ptr<QWidget> host;
	QWidget *version;
	QWidget *title;
	QWidget *details;
	QWidget *notice;
	SplashWidgetLayout *layout;
};

struct GeometryCase
{
	const char *name;
	QRect area;
	QWidget *Fixture::*item;
	QRect expected;
};

// Hints: version 120x30, title 300x28, details 200x20, notice 400x18.
const GeometryCase geometry_cases[] = {
	{"version right-anchored", QRect(0, 0, 960, 540), &Fixture::version,
		QRect(960 - 229 - 120, 275, 120, 30)},
	{"title", QRect(0, 0, 960, 540), &Fixture::title,
		QRect(188, 406, 710, 28)},
	{"details on the title's last row", QRect(0, 0, 960, 540),
		&Fixture::details, QRect(188, 406 + 28 - 1, 710, 20)},
	{"notice", QRect(0, 0, 960, 540), &Fixture::notice,
		QRect(188, 485, 710, 18)},
	{"version follows a wider area", QRect(0, 0, 1200, 540),
		&Fixture::version, QRect(1200 - 229 - 120, 275, 120, 30)},
	{"title ignores a wider area", QRect(0, 0, 1200, 540), &Fixture::title,
		QRect(188, 406, 710, 28)},
};

} // namespace

TEST(SplashWidgetLayout, PlacesEachItemAtItsSpot)
{
	for (const GeometryCase &c : geometry_cases)
	{
		SCOPED_TRACE(c.name);
		Fixture f;
		f.layout->setGeometry(c.area);
		EXPECT_EQ((f.*c.item)->geometry(), c.expected);
	}
}

TEST(SplashWidgetLayout, FixedSizeAndNoItemsForQt)
{
	Fixture f;
	EXPECT_EQ(f.layout->sizeHint(), QSize(960, 540));
	EXPECT_EQ(f.layout->minimumSize(), QSize(960, 540));
	EXPECT_EQ(f.layout->maximumSize(), QSize(960, 540));
	EXPECT_EQ(f.layout->count(), 0);
	EXPECT_EQ(f.layout->itemAt(0), nullptr);
	EXPECT_EQ(f.layout->takeAt(0), nullptr);
	EXPECT_EQ(f.host->layout(), f.layout);
}

TEST(SplashWidgetLayout, ExtraItemIsDroppedWithoutDisturbingTheLabels)
{
	Fixture f;
	auto *extra = new QWidget(f.host.get());
	f.layout->addWidget(extra);
	EXPECT_EQ(f.layout->count(), 0);
	f.layout->setGeometry(QRect(0, 0, 960, 540));
	EXPECT_EQ(f.title->geometry(), QRect(188, 406, 710, 28));
}
