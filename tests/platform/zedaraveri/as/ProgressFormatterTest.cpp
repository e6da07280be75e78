#include <zedaraveri/as/PipelineAction.h>
#include <zedaraveri/as/ProgressFormatter.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{

struct FormatterCase
{
	const char *name;
	std::function<void(as::ProgressFormatter &)> steps;
	int percentage;
	const char *title;
	const char *detail;
};

TEST(ProgressFormatter, TextsFollowTheRunningSteps)
{
	const FormatterCase cases[] = {
		{"nothing yet", [](as::ProgressFormatter &) {}, 0, "Scanning", "Scanning"},
		{"scan done", [](as::ProgressFormatter &f) { f.setProgress(100); }, 100, "", ""},
		{"clamped", [](as::ProgressFormatter &f) { f.setProgress(250); }, 100, "", ""},
		{"below zero", [](as::ProgressFormatter &f) { f.setProgress(-5); }, 0, "Scanning", "Scanning"},
		{"one import",
			[](as::ProgressFormatter &f) {
				f.setProgress(40);
				f.enqueue(as::PIPELINE_IMPORT, "textures/grass.png");
			},
			40, "Importing", "Importing grass.png"},
		{"three imports",
			[](as::ProgressFormatter &f) {
				f.enqueue(as::PIPELINE_IMPORT, "a.png");
				f.enqueue(as::PIPELINE_IMPORT, "b.png");
				f.enqueue(as::PIPELINE_IMPORT, "c/d.png");
			},
			0, "Importing", "Importing d.png (+2)"},
		{"import ended",
			[](as::ProgressFormatter &f) {
				f.enqueue(as::PIPELINE_IMPORT, "a.png");
				f.enqueue(as::PIPELINE_SCAN, "/data/");
				f.dequeue(as::PIPELINE_SCAN, "/data/");
			},
			0, "Importing", "Importing a.png"},
		{"end without beginning",
			[](as::ProgressFormatter &f) {
				f.setProgress(100);
				f.dequeue(as::PIPELINE_IMPORT, "never.png");
			},
			100, "", ""},
		{"scan of the folder",
			[](as::ProgressFormatter &f) { f.enqueue(as::PIPELINE_SCAN, "/project/data/"); }, 0, "Scanning", "Scanning"},
	};
	for (const FormatterCase &c : cases)
	{
		as::ProgressFormatter formatter;
		c.steps(formatter);
		EXPECT_EQ(formatter.percentage(), c.percentage) << c.name;
		EXPECT_EQ(formatter.prettyMessage().first, c.title) << c.name;
		EXPECT_EQ(formatter.prettyMessage().second, c.detail) << c.name;
	}
}

} // namespace
