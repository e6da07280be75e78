#include <packages/OrderedJson.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

using pkg::OrderedJson;

TEST(OrderedJson, KeepsInsertionOrderAndIndentsWithTabs)
{
	OrderedJson inner = OrderedJson::object();
	inner.insert(QStringLiteral("z"), 1).insert(QStringLiteral("a"), QStringLiteral("x"));
	OrderedJson list = OrderedJson::array();
	list.append(inner).append(OrderedJson::array());
	OrderedJson root = OrderedJson::object();
	root.insert(QStringLiteral("zeta"), list)
		.insert(QStringLiteral("alpha"), -5LL)
		.insert(QStringLiteral("e"), OrderedJson::object());
	EXPECT_EQ(root.toJson(),
		QByteArray("{\n"
				   "\t\"zeta\": [\n"
				   "\t\t{\n"
				   "\t\t\t\"z\": 1,\n"
				   "\t\t\t\"a\": \"x\"\n"
				   "\t\t},\n"
				   "\t\t[]\n"
				   "\t],\n"
				   "\t\"alpha\": -5,\n"
				   "\t\"e\": {}\n"
				   "}"));
}

TEST(OrderedJson, EscapesWhatJsonNeedsAndParsesBack)
{
	const QString text = QStringLiteral("quote \" back \\ tab \t line \n bell \a \u00e9\u4e2d /");
	OrderedJson root = OrderedJson::object();
	root.insert(QStringLiteral("k\"ey"), text);
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(root.toJson(), &error);
	ASSERT_EQ(error.error, QJsonParseError::NoError) << root.toJson().constData();
	EXPECT_EQ(document.object().value(QStringLiteral("k\"ey")).toString(), text);
	EXPECT_TRUE(root.toJson().contains("\\u0007"));
}

// A literal must stay text: a pointer converts to bool before it reaches QString.
TEST(OrderedJson, WritesBooleansAndKeepsLiteralsText)
{
	OrderedJson list = OrderedJson::array();
	list.append(false).append("false");
	OrderedJson root = OrderedJson::object();
	root.insert(QStringLiteral("on"), true).insert(QStringLiteral("name"), "yes").insert(QStringLiteral("list"), list);
	EXPECT_EQ(root.toJson(),
		QByteArray("{\n"
				   "\t\"on\": true,\n"
				   "\t\"name\": \"yes\",\n"
				   "\t\"list\": [\n"
				   "\t\tfalse,\n"
				   "\t\t\"false\"\n"
				   "\t]\n"
				   "}"));
}

} // namespace
