#include <zedaraveri/View.h>

#include <gtest/gtest.h>

namespace
{

enum class Answer
{
	NoReceiver,
	Allow,
	Refuse,
};

struct CloseCase
{
	const char *name;
	Answer answer;
	bool expectClosed;
};

TEST(View, CloseRequestDecidesWhetherTheWindowCloses)
{
	const CloseCase cases[] = {
		{"nobody asks", Answer::NoReceiver, true},
		{"receiver allows", Answer::Allow, true},
		{"receiver refuses", Answer::Refuse, false},
	};
	for (const CloseCase &c : cases)
	{
		View view;
		int requests = 0;
		QObject::connect(&view, &View::closeRequest, [&requests](bool *) { ++requests; });
		if (c.answer != Answer::NoReceiver)
			QObject::connect(&view, &View::closeRequest, [&c](bool *ok) { *ok = c.answer == Answer::Allow; });
		view.show();

		EXPECT_EQ(view.close(), c.expectClosed) << c.name;
		EXPECT_EQ(view.isVisible(), !c.expectClosed) << c.name;
		EXPECT_EQ(requests, 1) << c.name;
	}
}

} // namespace
