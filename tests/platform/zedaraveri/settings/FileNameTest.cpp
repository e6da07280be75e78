#include <zedaraveri/core/FileName.h>

#include <gtest/gtest.h>

namespace
{

struct NameCase
{
	QString name;
	bool valid;
};

TEST(IsValidFileName, AcceptsOnlyNamesEverySystemCanCreate)
{
	const NameCase cases[] = {
		{"txt", true},
		{"scene.world", true},
		{".hidden", true},
		{"Grüße", true},
		{"console", true},
		{"con1", true},
		{"com10", true},
		{"", false},
		{".", false},
		{"..", false},
		{"a/b", false},
		{"/", false},
		{"a\\b", false},
		{QString("a") + QChar(0) + "b", false},
		{"tab\there", false},
		{"a:b", false},
		{"a*b", false},
		{"what?", false},
		{"<x>", false},
		{"pipe|d", false},
		{"quo\"te", false},
		{"con", false},
		{"CON", false},
		{"nul.txt", false},
		{"Aux", false},
		{"com1", false},
		{"LPT9.log", false},
		{"prn", false},
		{"name.", false},
		{"name ", false},
		{QString(255, 'a'), true},
		{QString(256, 'a'), false},
		{QString(128, QChar(0x00fc)), false}, // 256 bytes of UTF-8
	};
	for (const NameCase &c : cases)
		EXPECT_EQ(core::isValidFileName(c.name), c.valid) << c.name.toStdString();
}

TEST(IsValidFileName, ByteNamesMustBeUtf8)
{
	EXPECT_TRUE(core::isValidFileName("md"));
	EXPECT_TRUE(core::isValidFileName("gr\xc3\xbc\xc3\x9f" "e"));
	EXPECT_FALSE(core::isValidFileName(static_cast<const char *>(nullptr)));
	EXPECT_FALSE(core::isValidFileName("bad\xff" "name"));
	EXPECT_FALSE(core::isValidFileName("con"));
}

} // namespace
