#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/Presenter.h>

#include <gtest/gtest.h>

namespace
{

Orvanta::OGUID guid(const char *text)
{
	Orvanta::OGUID value;
	value.setString(text);
	return value;
}

TEST(PresenterBrowseDialog, AsksTheAssetChooserOfTheSeamAndHandsOverItsChoice)
{
	const Orvanta::OGUID selected = guid("00000000000000000000000000000000000000aa");
	const Orvanta::OGUID asset = guid("00000000000000000000000000000000000000bb");
	const Orvanta::OGUID runtime = guid("00000000000000000000000000000000000000cc");
	auto filter = as::AssetFilter::create({6});
	int asked = 0;
	Dialogs::Functions answers;
	answers.browseAsset = [&](const Dialogs::AssetCallback &callback, std::shared_ptr<as::Filter> given,
							  const QString &title, const Orvanta::OGUID &current, bool runtimes) {
		++asked;
		EXPECT_EQ(given, filter);
		EXPECT_EQ(title, QStringLiteral("Select Texture"));
		EXPECT_EQ(current, selected);
		EXPECT_TRUE(runtimes);
		callback(asset, runtime);
	};
	const Dialogs::Override override(answers);

	std::pair<Orvanta::OGUID, Orvanta::OGUID> chosen;
	as::Presenter::showBrowseDialog(
		[&chosen](const Orvanta::OGUID &a, const Orvanta::OGUID &r) { chosen = {a, r}; }, filter, "Select Texture",
		selected, true);
	EXPECT_EQ(asked, 1);
	EXPECT_EQ(chosen.first, asset);
	EXPECT_EQ(chosen.second, runtime);

	as::Presenter::showBrowseDialog({}, filter, "Select Texture", selected, true);
	EXPECT_EQ(asked, 1) << "no one to hand a choice to: nothing asked";
}

} // namespace
