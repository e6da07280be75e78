#include <zedaraveri/core/MaterialName.h>
#include <zedaraveri/core/TextWidth.h>

#include <Orvanta/Material.h>

#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

TEST(TextWidth, TheLongestLineSetsTheWidthAndAButtonKeepsItsWholeText)
{
	QPushButton button(QStringLiteral("Turn Off Shaders Precompilation"));
	const QFontMetrics metrics(button.font());
	const int one_line = metrics.horizontalAdvance(button.text());
	EXPECT_EQ(core::calculateTextWidth(&button, button.text()), one_line);
	EXPECT_EQ(core::calculateTextWidth(&button, QStringLiteral("ab\n") + button.text()), one_line);
	EXPECT_EQ(core::calculateTextWidth(nullptr, button.text()), 0);
	core::setButtonMinWidth(&button, 10);
	EXPECT_EQ(button.minimumWidth(), one_line + 10);
	core::setButtonMinWidth(nullptr, 10);
}

TEST(TextWidth, AButtonKeepsItsWholeTextAndAWiderMinimum)
{
	QPushButton button(QStringLiteral("Delete Selected"));
	const int text = core::calculateTextWidth(&button, button.text());
	core::ensureTextVisible(&button);
	EXPECT_GT(button.minimumWidth(), text);
	button.setMinimumWidth(1000);
	core::ensureTextVisible(&button);
	EXPECT_EQ(button.minimumWidth(), 1000);
	core::ensureTextVisible(nullptr);
}

TEST(MaterialName, AnUnpreparedOrMissingMaterialHasNoName)
{
	EXPECT_TRUE(core::utils::getMaterialName(nullptr).isEmpty());
	const auto material = std::make_shared<Orvanta::Material>(Orvanta::String("none.mat"));
	EXPECT_TRUE(core::utils::getMaterialName(material).isEmpty());
}

} // namespace
