#include "build_tool/model/AssetWildcardsModel.h"
#include "build_tool/ui/CenteredCheckBoxDelegate.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

using build::AssetWildcardsModel;
using build::CenteredCheckBoxDelegate;

std::unique_ptr<QEvent> mouse(QEvent::Type type, Qt::MouseButton button, const QPoint &at)
{
	return std::make_unique<QMouseEvent>(type, at, button, button, Qt::NoModifier);
}

std::unique_ptr<QEvent> key(int code)
{
	return std::make_unique<QKeyEvent>(QEvent::KeyPress, code, Qt::NoModifier);
}

TEST(CenteredCheckBoxDelegate, TheBoxSitsInTheMiddleOfTheCell)
{
	QTableView view;
	AssetWildcardsModel model;
	model.set_list({{QStringLiteral("*.world"), true, false}});
	CenteredCheckBoxDelegate delegate(&view);
	QStyleOptionViewItem option;
	option.initFrom(&view);
	option.rect = QRect(40, 10, 80, 30);
	const QRect box = delegate.check_rect(option, model.index(0, 2));
	ASSERT_FALSE(box.isEmpty());
	EXPECT_TRUE(option.rect.contains(box));
	EXPECT_LE(std::abs(box.center().x() - option.rect.center().x()), 1);
	EXPECT_LE(std::abs(box.center().y() - option.rect.center().y()), 1);
}

TEST(CenteredCheckBoxDelegate, ToggleOnReleaseOverTheBoxOrSpaceOnly)
{
	QTableView view;
	QStyleOptionViewItem option;
	option.initFrom(&view);
	option.rect = QRect(0, 0, 120, 40);

	// Where each event happens is worked out against the box of the cell under test.
	using Make = std::function<std::unique_ptr<QEvent>(const QRect &box)>;
	struct Case
	{
		const char *name;
		int column;
		Make event;
		bool toggles;
	};
	const Case cases[] = {
		{"left release on the box", 2, [](const QRect &b) { return mouse(QEvent::MouseButtonRelease, Qt::LeftButton, b.center()); }, true},
		{"right release on the box", 2, [](const QRect &b) { return mouse(QEvent::MouseButtonRelease, Qt::RightButton, b.center()); }, true},
		{"middle release on the box", 1, [](const QRect &b) { return mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, b.center()); }, true},
		{"release beside the box", 2, [](const QRect &) { return mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2, 2)); }, false},
		{"press on the box", 2, [](const QRect &b) { return mouse(QEvent::MouseButtonPress, Qt::LeftButton, b.center()); }, false},
		{"double click on the box", 2, [](const QRect &b) { return mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, b.center()); }, false},
		{"Space", 1, [](const QRect &) { return key(Qt::Key_Space); }, true},
		{"Select", 2, [](const QRect &) { return key(Qt::Key_Select); }, true},
		{"another key", 2, [](const QRect &) { return key(Qt::Key_Return); }, false},
		{"Space on the pattern (not checkable)", 0, [](const QRect &) { return key(Qt::Key_Space); }, false},
		{"release over the pattern cell", 0, [](const QRect &) { return mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(60, 20)); }, false},
	};
	for (const Case &c : cases)
	{
		AssetWildcardsModel model;
		model.set_list({{QStringLiteral("*.world"), true, false}});
		const auto before = model.list()[0];
		CenteredCheckBoxDelegate delegate(&view);
		const QModelIndex index = model.index(0, c.column);
		const std::unique_ptr<QEvent> event = c.event(delegate.check_rect(option, index));
		EXPECT_EQ(delegate.editorEvent(event.get(), &model, option, index), c.toggles) << c.name;
		const auto after = model.list()[0];
		EXPECT_EQ(after.primary != before.primary, c.toggles && c.column == 1) << c.name;
		EXPECT_EQ(after.source != before.source, c.toggles && c.column == 2) << c.name;
		EXPECT_EQ(after.pattern, before.pattern) << c.name;
	}
}

TEST(CenteredCheckBoxDelegate, TogglesBothWaysWithoutAThirdState)
{
	QTableView view;
	QStyleOptionViewItem option;
	option.initFrom(&view);
	option.rect = QRect(0, 0, 120, 40);
	AssetWildcardsModel model;
	model.set_list({{QStringLiteral("*.world"), true, false}});
	CenteredCheckBoxDelegate delegate(&view);
	const QModelIndex source = model.index(0, 2);
	for (bool expected : {false, true, false})
	{
		const auto space = key(Qt::Key_Space);
		EXPECT_TRUE(delegate.editorEvent(space.get(), &model, option, source));
		EXPECT_EQ(model.list()[0].source, expected);
	}
}

TEST(CenteredCheckBoxDelegate, PaintsWithoutAView)
{
	AssetWildcardsModel model;
	model.set_list({{QStringLiteral("*.world"), true, false}});
	CenteredCheckBoxDelegate delegate;
	const auto paint = [&](int column) {
		QImage image(40, 20, QImage::Format_ARGB32);
		image.fill(Qt::transparent);
		QPainter painter(&image);
		QStyleOptionViewItem option;
		option.rect = image.rect();
		option.state |= QStyle::State_Selected; // a selected row draws no selection colour
		delegate.paint(&painter, option, model.index(0, column));
		painter.end();
		return image;
	};
	const QImage checked = paint(AssetWildcardsModel::SourceColumn);
	const QImage unchecked = paint(AssetWildcardsModel::RuntimeColumn);
	for (const QImage *image : {&checked, &unchecked})
	{
		EXPECT_EQ(image->pixelColor(0, 0).alpha(), 0) << "no background in the cell's corner";
		bool drawn = false;
		for (int y = 6; y < 14; ++y)
			for (int x = 16; x < 24; ++x)
				drawn = drawn || image->pixelColor(x, y).alpha() > 0;
		EXPECT_TRUE(drawn) << "a box in the cell's centre";
	}
	EXPECT_NE(checked, unchecked) << "the check shows";
}

} // namespace
