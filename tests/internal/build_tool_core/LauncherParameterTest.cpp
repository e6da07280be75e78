#include "QtMessages.h"
#include "QtPrinters.h"

#include <build_tool_core/LauncherParameter.h>

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{

using namespace build;

LauncherParameter check(const QString &label, const QStringList &off, const QStringList &on, int value)
{
	LauncherParameter parameter;
	parameter.type = LauncherParameterType::Check;
	parameter.check = {label, off, on, value};
	return parameter;
}

LauncherParameter choice(const QString &label, const QVector<LauncherParameterItem> &items, int value)
{
	LauncherParameter parameter;
	parameter.type = LauncherParameterType::Choice;
	parameter.choice = {label, items, value};
	return parameter;
}

TEST(LauncherParameter, JsonInBothDirections)
{
	struct Row
	{
		const char *name;
		LauncherParameter parameter;
		QJsonObject json;
	};
	const Row rows[] = {
		{"Check without arguments", check("Sound", {}, {}, 1),
			{{"type", "Check"}, {"label", "Sound"}, {"value", 1}}},
		{"Check with arguments", check("VSync", {"-vsync", "0"}, {"-vsync 1"}, 0),
			{{"type", "Check"}, {"label", "VSync"}, {"value", 0}, {"off_args", QJsonArray{"-vsync", "0"}},
				{"on_args", QJsonArray{"-vsync 1"}}}},
		{"Choice, an item without arguments",
			choice("Quality", {{"Low", {"-q", "0"}}, {"Default", {}}}, 1),
			{{"type", "Choice"}, {"label", "Quality"}, {"value", 1},
				{"items", QJsonArray{QJsonObject{{"text", "Low"}, {"arguments", QJsonArray{"-q", "0"}}},
							  QJsonObject{{"text", "Default"}}}}}},
		{"Choice without items", choice("", {}, 0),
			{{"type", "Choice"}, {"label", ""}, {"value", 0}, {"items", QJsonArray{}}}},
	};
	for (const Row &row : rows)
	{
		QtMessages messages;
		const QJsonArray written = write_launcher_parameters({row.parameter});
		ASSERT_EQ(written.size(), 1);
		EXPECT_EQ(written.first().toObject(), row.json) << row.name;
		const QVector<LauncherParameter> read = read_launcher_parameters(QJsonArray{row.json});
		ASSERT_EQ(read.size(), 1);
		EXPECT_TRUE(read.first() == row.parameter) << row.name;
		EXPECT_EQ(messages.count(), 0) << row.name;
	}
}

TEST(LauncherParameter, AnUnknownTypeIsKeptAsNoneWithAWarningEachWay)
{
	QtMessages messages;
	const QVector<LauncherParameter> read = read_launcher_parameters(
		QJsonArray{QJsonObject{{"type", "Slider"}, {"label", "x"}}, QJsonObject{{"label", "no type"}},
			QJsonObject{{"type", "Check"}}});
	ASSERT_EQ(read.size(), 3);
	EXPECT_EQ(read[0].type, LauncherParameterType::None);
	EXPECT_EQ(read[1].type, LauncherParameterType::None);
	EXPECT_TRUE(read[0].check.label.isEmpty() && read[0].choice.label.isEmpty()) << "a None parameter reads nothing";
	EXPECT_EQ(read[2].type, LauncherParameterType::Check);
	EXPECT_EQ(messages.warnings(), (QStringList{"[Build Tool] Deserialization, parameter has unknown type.",
									   "[Build Tool] Deserialization, parameter has unknown type."}));

	messages.clear();
	const QJsonArray written = write_launcher_parameters(read.mid(0, 1));
	EXPECT_EQ(written, (QJsonArray{QJsonObject{{"type", "None"}}}));
	EXPECT_EQ(messages.warnings(), QStringList{"[Build Tool] Serialization, parameter has unknown type."});
}

TEST(LauncherParameter, MissingKeysReadAsEmpty)
{
	const QVector<LauncherParameter> read = read_launcher_parameters(QJsonArray{
		QJsonObject{{"type", "Choice"}, {"items", QJsonArray{QJsonObject{}}}}, QJsonObject{{"type", "Check"}}});
	ASSERT_EQ(read.size(), 2);
	EXPECT_EQ(read[0].choice.label, "");
	EXPECT_EQ(read[0].choice.value, 0);
	ASSERT_EQ(read[0].choice.items.size(), 1);
	EXPECT_TRUE(read[0].choice.items[0].text.isEmpty() && read[0].choice.items[0].arguments.isEmpty());
	EXPECT_TRUE(read[1] == check("", {}, {}, 0));
}

} // namespace
