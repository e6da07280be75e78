#include <zedaraveri/renamer/Presenter.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

using OrvantaEditor::SelectorType;

TEST(RenamerPresenter, EachKindReachesItsOwnHandler)
{
	renamer::Presenter presenter;
	std::map<int, std::vector<std::string>> renamed;
	const std::map<int, QStringList> selected = {
		{OrvantaEditor::SELECTOR_TYPE_NODES, {"box", "sphere"}},
		{OrvantaEditor::SELECTOR_TYPE_MATERIALS, {"grass"}},
		{OrvantaEditor::SELECTOR_TYPE_PROPERTIES, {"wind"}},
		{OrvantaEditor::SELECTOR_TYPE_ASSETS, {"rock.png"}},
	};
	for (const auto &kind : selected)
	{
		const int type = kind.first;
		const QStringList names = kind.second;
		presenter.registerSelection(SelectorType(type), [&renamed, type, names](const auto &rename) {
			for (const QString &name : names)
				renamed[type].push_back(rename(name).str());
		});
	}
	const auto prefix = [](const QString &name) { return Orvanta::String(("new_" + name).toUtf8().constData()); };

	EXPECT_TRUE(presenter.rename(OrvantaEditor::SELECTOR_TYPE_NODES, prefix));
	EXPECT_TRUE(presenter.rename(OrvantaEditor::SELECTOR_TYPE_ASSETS, prefix));
	EXPECT_EQ(renamed[OrvantaEditor::SELECTOR_TYPE_NODES], (std::vector<std::string>{"new_box", "new_sphere"}));
	EXPECT_EQ(renamed[OrvantaEditor::SELECTOR_TYPE_ASSETS], std::vector<std::string>{"new_rock.png"});
	EXPECT_TRUE(renamed[OrvantaEditor::SELECTOR_TYPE_MATERIALS].empty());
	EXPECT_TRUE(renamed[OrvantaEditor::SELECTOR_TYPE_PROPERTIES].empty());
	// No function, nothing to hand over.
	EXPECT_FALSE(presenter.rename(OrvantaEditor::SELECTOR_TYPE_MATERIALS, nullptr));
}

TEST(RenamerPresenter, RegistrationReplacesAndAnEmptyHandlerRemoves)
{
	renamer::Presenter presenter;
	EXPECT_FALSE(presenter.isRegistered(OrvantaEditor::SELECTOR_TYPE_PROPERTIES));
	EXPECT_FALSE(presenter.rename(OrvantaEditor::SELECTOR_TYPE_PROPERTIES, [](const QString &) { return Orvanta::String(); }));

	int first = 0;
	int second = 0;
	presenter.registerSelection(OrvantaEditor::SELECTOR_TYPE_PROPERTIES, [&first](const auto &) { ++first; });
	presenter.registerSelection(OrvantaEditor::SELECTOR_TYPE_PROPERTIES, [&second](const auto &) { ++second; });
	EXPECT_TRUE(presenter.rename(OrvantaEditor::SELECTOR_TYPE_PROPERTIES, [](const QString &) { return Orvanta::String(); }));
	EXPECT_EQ(first, 0);
	EXPECT_EQ(second, 1);

	presenter.registerSelection(OrvantaEditor::SELECTOR_TYPE_PROPERTIES, nullptr);
	EXPECT_FALSE(presenter.isRegistered(OrvantaEditor::SELECTOR_TYPE_PROPERTIES));
}

TEST(RenamerPresenter, ParametersRoundTrip)
{
	renamer::Presenter presenter;
	EXPECT_TRUE(presenter.saveParams().isEmpty());
	const QVariantHash params = {{"prefix", "lod_"}, {"start", 3}, {"pad", true}};
	presenter.loadParams(params);
	EXPECT_EQ(presenter.saveParams(), params);
	presenter.loadParams({});
	EXPECT_TRUE(presenter.saveParams().isEmpty());
}

TEST(RenamerPresenter, SelectorTypeNumbersAreFixed)
{
	EXPECT_EQ(int(OrvantaEditor::SELECTOR_TYPE_NODES), 0);
	EXPECT_EQ(int(OrvantaEditor::SELECTOR_TYPE_MATERIALS), 1);
	EXPECT_EQ(int(OrvantaEditor::SELECTOR_TYPE_PROPERTIES), 2);
	EXPECT_EQ(int(OrvantaEditor::SELECTOR_TYPE_ASSETS), 3);
}

} // namespace
