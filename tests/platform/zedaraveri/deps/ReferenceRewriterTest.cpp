#include <zedaraveri/as_deps/ReferenceRewriter.h>

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

const Orvanta::OGUID oldGuid(0xaaaa0001u, 2, 3, 4, 5);
const Orvanta::OGUID newGuid(0xbbbb0001u, 6, 7, 8, 9);
const QByteArray oldText = "aaaa0001000000020000000300000004" "00000005";
const QByteArray newText = "bbbb0001000000060000000700000008" "00000009";

as_deps::ReferenceRewriter rewriter()
{
	Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> map;
	map.append(oldGuid, newGuid);
	return as_deps::ReferenceRewriter(map);
}

} // namespace

TEST(ReferenceRewriter, RewritesReferencesAsTheWalkFindsThem)
{
	const struct
	{
		const char *name;
		QByteArray input;
		QByteArray output;
		int count;
	} rows[] = {
		{"one reference", "{\"a\": \"guid://" + oldText + "\"}", "{\"a\": \"guid://" + newText + "\"}", 1},
		{"upper-case digits", "guid://" + oldText.toUpper() + "\n", "guid://" + newText + "\n", 1},
		{"at the very end", "x guid://" + oldText, "x guid://" + newText, 1},
		{"back to back", "guid://" + oldText + "guid://" + oldText, "guid://" + newText + "guid://" + newText, 2},
		{"a 41st digit makes it none", "guid://" + oldText + "0", "guid://" + oldText + "0", 0},
		{"39 digits are none", "guid://" + oldText.left(39) + "\"", "guid://" + oldText.left(39) + "\"", 0},
		{"a bare GUID is none", oldText, oldText, 0},
		{"another GUID stays", "guid://" + newText, "guid://" + newText, 0},
		{"a prefix inside a prefix", "guid://guid://" + oldText, "guid://guid://" + newText, 1},
		{"binary bytes around", QByteArray("\0\x01guid://", 9) + oldText + QByteArray("\0", 1),
			QByteArray("\0\x01guid://", 9) + newText + QByteArray("\0", 1), 1},
		{"empty", "", "", 0},
	};
	const as_deps::ReferenceRewriter r = rewriter();
	for (const auto &row : rows)
	{
		QByteArray bytes = row.input;
		EXPECT_EQ(r.rewrite(&bytes), row.count) << row.name;
		EXPECT_EQ(bytes, row.output) << row.name;
	}
}

TEST(ReferenceRewriter, RewritesEveryTextValueOfParameters)
{
	QJsonObject nested;
	nested.insert("list", QJsonArray{QString("guid://" + oldText), 3, QString("plain")});
	QJsonObject json;
	json.insert("lod", QString("guid://" + oldText));
	json.insert("nested", nested);
	json.insert("guid://" + QString(oldText), true);
	as::Collection params = as::Collection::fromJson(json);

	EXPECT_EQ(rewriter().rewrite(&params), 2);
	EXPECT_EQ(params.getString("lod", ""), "guid://" + newText);
	const QJsonArray list = params.toJson().value("nested").toObject().value("list").toArray();
	EXPECT_EQ(list.at(0).toString(), "guid://" + newText);
	EXPECT_EQ(list.at(1).toInt(), 3);
	// Names are not values: they stay.
	EXPECT_TRUE(params.contains("guid://" + QString(oldText)));

	as::Collection untouched = as::Collection::fromJson(QJsonObject{{"a", "guid://" + QString(newText)}});
	const as::Collection before = untouched;
	EXPECT_EQ(rewriter().rewrite(&untouched), 0);
	EXPECT_EQ(untouched, before);
}
