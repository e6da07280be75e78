#include <Orvanta/Node.h>
#include <Orvanta/Player.h>
#include <Orvanta/Variable.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

using namespace Orvanta;

TEST(VariableTest, ConvertsBetweenNumbersAndText)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const float inf = std::numeric_limits<float>::infinity();
	struct Case
	{
		const char *what;
		Variable value;
		int type;
		int as_int;
		float as_float;
		const char *as_string;
	};
	const Case cases[] = {
		{"empty", Variable(), Variable::TYPE_EMPTY, 0, 0.0f, ""},
		{"int", Variable(42), Variable::TYPE_INT, 42, 42.0f, "42"},
		{"negative int", Variable(-7), Variable::TYPE_INT, -7, -7.0f, "-7"},
		{"float", Variable(2.5f), Variable::TYPE_FLOAT, 2, 2.5f, "2.5"},
		{"negative float truncates toward zero", Variable(-2.9f), Variable::TYPE_FLOAT, -2, -2.9f, "-2.9"},
		{"float as its shortest text", Variable(0.1f), Variable::TYPE_FLOAT, 0, 0.1f, "0.1"},
		{"float above the int range", Variable(3e9f), Variable::TYPE_FLOAT, INT_MAX, 3e9f, "3e+09"},
		{"float below the int range", Variable(-3e9f), Variable::TYPE_FLOAT, INT_MIN, -3e9f, "-3e+09"},
		{"infinity", Variable(inf), Variable::TYPE_FLOAT, INT_MAX, inf, "inf"},
		{"text of an int", Variable("123"), Variable::TYPE_STRING, 123, 123.0f, "123"},
		{"text with a plus", Variable("+5"), Variable::TYPE_STRING, 5, 5.0f, "+5"},
		{"negative text", Variable("-17"), Variable::TYPE_STRING, -17, -17.0f, "-17"},
		{"text of a float", Variable("2.75"), Variable::TYPE_STRING, 0, 2.75f, "2.75"},
		{"text with an exponent", Variable("1e3"), Variable::TYPE_STRING, 0, 1000.0f, "1e3"},
		{"text beyond the int range", Variable("99999999999"), Variable::TYPE_STRING, INT_MAX, 99999999999.0f,
			"99999999999"},
		{"text below the int range", Variable("-99999999999999999999999"), Variable::TYPE_STRING, INT_MIN,
			-1e23f, "-99999999999999999999999"},
		{"text beyond the float range", Variable("1e39"), Variable::TYPE_STRING, 0, inf, "1e39"},
		{"trailing letters", Variable("12abc"), Variable::TYPE_STRING, 0, 0.0f, "12abc"},
		{"leading blank", Variable(" 12"), Variable::TYPE_STRING, 0, 0.0f, " 12"},
		{"two signs", Variable("+-3"), Variable::TYPE_STRING, 0, 0.0f, "+-3"},
		{"sign alone", Variable("-"), Variable::TYPE_STRING, 0, 0.0f, "-"},
		{"empty text", Variable(""), Variable::TYPE_STRING, 0, 0.0f, ""},
		{"null text", Variable(static_cast<const char *>(nullptr)), Variable::TYPE_STRING, 0, 0.0f, ""},
		{"String", Variable(String("8")), Variable::TYPE_STRING, 8, 8.0f, "8"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		EXPECT_EQ(c.value.getType(), c.type);
		EXPECT_EQ(c.value.isEmpty(), c.type == Variable::TYPE_EMPTY);
		EXPECT_EQ(c.value.getInt(), c.as_int);
		EXPECT_FLOAT_EQ(c.value.getFloat(), c.as_float);
		EXPECT_EQ(c.value.getString().str(), c.as_string);
		EXPECT_STREQ(c.value.getTypeName(), "");
		EXPECT_EQ(c.value.getObject<Node>(), nullptr);
	}

	const Variable not_a_number(nan);
	EXPECT_EQ(not_a_number.getInt(), 0);
	EXPECT_TRUE(std::isnan(not_a_number.getFloat()));
	EXPECT_EQ(not_a_number.getString().str(), "nan");
}

TEST(VariableTest, HoldsAnEngineObjectUnderItsClassName)
{
	const Ptr<Player> player = Player::create();
	const Variable value = Variable::object(player, "Player");
	EXPECT_EQ(value.getType(), Variable::TYPE_OBJECT);
	EXPECT_FALSE(value.isEmpty());
	EXPECT_STREQ(value.getTypeName(), "Player");
	EXPECT_EQ(value.getObject<Player>(), player);
	EXPECT_EQ(value.getInt(), 0);
	EXPECT_EQ(value.getFloat(), 0.0f);
	EXPECT_EQ(value.getString().str(), "");

	// A copy shares the object, and a value keeps alive an object nobody else holds.
	const Player *address = player.get();
	const Variable copy = value;
	const Variable kept = Variable::object(Ptr<Node>(Player::create()), "Node");
	EXPECT_EQ(copy.getObject<Player>().get(), address);
	ASSERT_NE(kept.getObject<Node>(), nullptr);
	EXPECT_TRUE(kept.getObject<Node>()->isPlayer());

	const Variable none = Variable::object(nullptr, "Node");
	EXPECT_TRUE(none.isEmpty());
	EXPECT_STREQ(none.getTypeName(), "");
	EXPECT_EQ(none.getObject<Node>(), nullptr);
}
