#include "LogLines.h"

#include <controls/WorldFileWriter.h>

#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

QJsonObject savedNode()
{
	QJsonObject object;
	object.insert(QStringLiteral("id"), 7);
	object.insert(QStringLiteral("lighting_mode"), 2);
	object.insert(QStringLiteral("cast_shadows"), false);
	object.insert(QStringLiteral("tool_note"), QStringLiteral("kept"));
	return object;
}

const QStringList classKeys{QStringLiteral("lighting_mode"), QStringLiteral("cast_shadows")};

} // namespace

TEST(WorldFileWriterMerge, UnreadableClassKeysKeepTheSavedKeysAndLogTheNode)
{
	struct Case
	{
		const char *text;
	};
	const Case cases[] = {{"{\"lighting_mode\": 1"}, {""}, {"[1, 2]"}, {"not json"}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.text);
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		QJsonObject object = savedNode();
		EXPECT_FALSE(WorldFileWriter::mergeClassKeys(object, QByteArray(c.text), classKeys, QStringLiteral("Lamp 1")));
		EXPECT_EQ(object, savedNode());
		ASSERT_EQ(errors.lines().size(), 1);
		EXPECT_TRUE(errors.lines().front().contains(QStringLiteral("\"Lamp 1\""))) << errors.lines().front().toStdString();
	}
}

TEST(WorldFileWriterMerge, ReadableClassKeysSetTheirValuesAndDropTheDefaults)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	QJsonObject object = savedNode();
	EXPECT_TRUE(WorldFileWriter::mergeClassKeys(object, QByteArray("{\"lighting_mode\": 1}"), classKeys,
		QStringLiteral("Lamp 1")));
	EXPECT_EQ(object.value(QStringLiteral("lighting_mode")).toInt(), 1);
	EXPECT_FALSE(object.contains(QStringLiteral("cast_shadows")));
	EXPECT_EQ(object.value(QStringLiteral("tool_note")).toString(), QStringLiteral("kept"));
	EXPECT_TRUE(errors.lines().isEmpty());
}
