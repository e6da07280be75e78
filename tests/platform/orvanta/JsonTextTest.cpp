#include "JsonText.h"
#include "JsonValue.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <cmath>
#include <string>

using Orvanta::JsonValue;
using Orvanta::writeJsonText;

namespace
{

JsonValue parsed(const std::string &text)
{
	JsonValue value;
	std::string error;
	EXPECT_TRUE(JsonValue::parse(text, value, error)) << error;
	return value;
}

} // namespace

TEST(JsonText, IsIndentedByFourSpacesWithEveryKindOfValue)
{
	const JsonValue value = parsed(R"({"format": 1, "name": "a\"b\\c\u0001\t\n/é", "empty": {}, "list": [],
		"numbers": [0.1, 1e21, -0.5, 100, 1.5e-7, 0], "nested": {"x": [true, false, null]}})");
	EXPECT_EQ(writeJsonText(value), "{\n"
									"    \"format\": 1,\n"
									"    \"name\": \"a\\\"b\\\\c\\u0001\\t\\n/é\",\n"
									"    \"empty\": {},\n"
									"    \"list\": [],\n"
									"    \"numbers\": [\n"
									"        0.1,\n"
									"        1e+21,\n"
									"        -0.5,\n"
									"        100,\n"
									"        1.5e-07,\n"
									"        0\n"
									"    ],\n"
									"    \"nested\": {\n"
									"        \"x\": [\n"
									"            true,\n"
									"            false,\n"
									"            null\n"
									"        ]\n"
									"    }\n"
									"}\n");
}

TEST(JsonText, ReadsBackAsTheSameDocument)
{
	const char *const documents[] = {
		R"({})",
		R"([])",
		R"("text")",
		R"({"a": {"b": {"c": [[], [{}], [1, [2, [3]]]]}}})",
		R"({"same": 1, "same": 2, "order": "kept", "a": 0})",
		R"({"precise": [0.30000000000000004, 1.7976931348623157e308, 5e-324, -0.0, 123456789012345678]})",
		R"({"unicode": "\ud83d\ude00 \u00e9 \u2028", "slash": "\/"})",
	};
	for (const char *document : documents)
	{
		SCOPED_TRACE(document);
		const std::string first = writeJsonText(parsed(document));
		const JsonValue again = parsed(first);
		EXPECT_EQ(writeJsonText(again), first);
	}
	const JsonValue precise = parsed(writeJsonText(parsed(R"([0.30000000000000004, 5e-324])")));
	EXPECT_EQ(precise.array()[0].number(), 0.30000000000000004);
	EXPECT_EQ(precise.array()[1].number(), 5e-324);
}

TEST(JsonText, LooksLikeTheEditorsOwnJsonFiles)
{
	// Qt writes most of the editor's files; its objects sort their keys, so these are sorted. (Qt
	// breaks an empty object over two lines, where the project's own files hold "{}".)
	const char *document = R"({"format": 1, "guid": "e7c5", "import": {"preset": "normal", "srgb": false},
		"runtimes": [{"kind": "primary", "type": 3}], "scale": [0.5, 8, -2.25, 1e-05]})";
	const QByteArray qt = QJsonDocument::fromJson(document).toJson(QJsonDocument::Indented);
	EXPECT_EQ(writeJsonText(parsed(document)), qt.toStdString());
}

TEST(JsonText, MadeValuesAndChangedMembers)
{
	JsonValue object = parsed(R"({"a": 1, "b": 2, "a": 3})");
	object.setMember("a", JsonValue::makeString("x"));
	object.setMember("c", JsonValue::makeArray({JsonValue::makeNumber(0.5), JsonValue::makeObject()}));
	EXPECT_EQ(writeJsonText(object), "{\n    \"a\": 1,\n    \"b\": 2,\n    \"a\": \"x\",\n    \"c\": [\n        0.5,\n"
									 "        {}\n    ]\n}\n")
		<< "the member readers see is replaced, a new one goes last";
	EXPECT_EQ(object.member("a")->string(), "x");

	JsonValue number = JsonValue::makeNumber(1);
	number.setMember("k", JsonValue::makeNumber(std::nan("")));
	EXPECT_EQ(writeJsonText(number), "{\n    \"k\": null\n}\n") << "no JSON text for a number that is not finite";
}
