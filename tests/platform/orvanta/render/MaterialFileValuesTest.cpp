#include "MaterialFileFixture.h"

#include <Orvanta/Material.h>
#include <Orvanta/Render.h>

#include <QFile>

using Orvanta::Material;
using Orvanta::Materials;
using Orvanta::Ptr;
using Orvanta::Math::vec4;

namespace
{

using MaterialFileValues = MaterialFileFixture;

std::vector<std::string> textureNames(const Material &material)
{
	std::vector<std::string> names;
	for (int i = 0; i < material.getNumTextures(); ++i)
		names.emplace_back(material.getTextureName(i));
	return names;
}

} // namespace

TEST_F(MaterialFileValues, TheFileAndItsParentsGiveTheValuesTheNearestDeciding)
{
	const std::string grand = add("grand.mat", R"json({"textures": {"albedo": "grand.texture", "detail": "detail.texture"},
		"states": {"x": 1, "y": 2}, "parameters": {"p": 1.5, "q": [1, 2, 3], "e": "vec2(1,2)"},
		"transparent": 1, "blend_src_func": 3})json");
	const std::string parent = add("parent.mat", child(grand, R"("textures": {"normal": "n.texture", "albedo": ""},
		"states": {"y": 5}, "parameters": {"q": 7}, "blend_dest_func": 4)"));
	const std::string path = add("child.mat", child(parent, R"("states": {"z": 9},
		"parameters": {"r": [0.5, 0.25]}, "transparent": 0)"));

	const Ptr<Material> material = Materials::createMaterial(path.c_str());
	ASSERT_TRUE(material);
	EXPECT_EQ(textureNames(*material), (std::vector<std::string>{"normal", "albedo", "detail"}));
	EXPECT_EQ(material->findTexture("albedo"), 1);
	EXPECT_EQ(material->getTexturePath(1).str(), "") << "an empty reference of a nearer file still decides";
	EXPECT_EQ(material->getTexturePath(material->findTexture("detail")).str(), "detail.texture");
	EXPECT_EQ(material->getState("x"), 1);
	EXPECT_EQ(material->getState("y"), 5);
	EXPECT_EQ(material->getState("z"), 9);
	EXPECT_EQ(material->findParameter("r"), 0);
	EXPECT_EQ(material->findParameter("q"), 1);
	EXPECT_EQ(material->findParameter("p"), 2);
	EXPECT_EQ(material->findParameter("e"), 3);
	EXPECT_EQ(material->getParameterFloat4("r"), vec4(0.5f, 0.25f, 0, 0));
	EXPECT_EQ(material->getParameterFloat4("q"), vec4(7, 0, 0, 0));
	EXPECT_EQ(material->getParameterFloat("p"), 1.5f);
	EXPECT_EQ(material->getParameterExpression(3).str(), "vec2(1,2)");
	EXPECT_EQ(material->getParameterFloat("e"), 0.0f);
	EXPECT_EQ(material->getParameterExpression(2).str(), "") << "a number is no expression";
	EXPECT_EQ(material->getTransparent(), 0);
	EXPECT_EQ(material->getBlendSrcFunc(), 3);
	EXPECT_EQ(material->getBlendDestFunc(), 4);
	// Read on the spot: nothing waits for the worker.
	EXPECT_FALSE(material->isPrepared());
	EXPECT_EQ(Materials::getNumPreparing(), 0);
	EXPECT_EQ(warnings(), 0);
}

TEST_F(MaterialFileValues, WhatNoFileHasIsNegativeOrZero)
{
	const Ptr<Material> material = Materials::createMaterial(add("plain.mat", R"({"textures": {"albedo": ""}})").c_str());
	EXPECT_EQ(material->findTexture("opacity_lerp_map"), -1);
	EXPECT_EQ(material->findTexture(nullptr), -1);
	EXPECT_EQ(material->findParameter("phi"), -1);
	EXPECT_EQ(material->getParameterFloat4("phi"), vec4());
	EXPECT_EQ(material->getState("lerp"), 0);
	EXPECT_EQ(material->getTransparent(), 0);
	EXPECT_STREQ(material->getTextureName(1), "");
	EXPECT_STREQ(material->getTextureName(-1), "");
	EXPECT_EQ(material->getTexturePath(7).str(), "");
	EXPECT_EQ(material->getParameterExpression(0).str(), "");
	material->setTexturePath(5, "x.texture");
	material->setParameterExpression(0, "vec3(1,1,1)");
	EXPECT_EQ(material->getNumTextures(), 1);
	EXPECT_EQ(material->findParameter("phi"), -1);
	// A name code sets joins after the file's.
	material->setParameterFloat("phi", 8.0f);
	EXPECT_EQ(material->findParameter("phi"), 0);
}

TEST_F(MaterialFileValues, ValuesOfAnotherKindAreLeftOutAndARepeatedNameCountsLast)
{
	const Ptr<Material> material = Materials::createMaterial(add("odd.mat", R"({
		"textures": {"number": 5, "albedo": "first.texture", "albedo": "last.texture"},
		"states": {"half": 1.5, "text": "1", "big": 3000000000, "ok": -2},
		"parameters": {"flag": true, "five": [1, 2, 3, 4, 5], "none": [], "words": ["a"], "object": {},
			"huge": 1e300, "four": [1, 2, 3, 4], "twice": 1, "twice": 2},
		"transparent": "yes", "blend_src_func": 0.5})").c_str());
	EXPECT_EQ(textureNames(*material), std::vector<std::string>{"albedo"});
	EXPECT_EQ(material->getTexturePath(0).str(), "last.texture");
	for (const char *state : {"half", "text", "big"})
		EXPECT_EQ(material->getState(state), 0) << state;
	EXPECT_EQ(material->getState("ok"), -2);
	for (const char *parameter : {"flag", "five", "none", "words", "object", "huge"})
		EXPECT_EQ(material->findParameter(parameter), -1) << parameter;
	EXPECT_EQ(material->getParameterFloat4("four"), vec4(1, 2, 3, 4));
	EXPECT_EQ(material->getParameterFloat("twice"), 2.0f);
	EXPECT_EQ(material->getTransparent(), 0);
	EXPECT_EQ(material->getBlendSrcFunc(), 0);
	EXPECT_EQ(warnings(), 0);
}

TEST_F(MaterialFileValues, AFileThatCannotBeReadGivesNoValuesAndOneWarning)
{
	const struct
	{
		const char *name;
		QByteArray content;
		qint64 size;
		const char *reason;
	} cases[] = {
		{"broken.mat", "{\"states\": {\"lerp\": 2}", 0, "unterminated object"},
		{"list.mat", "[{\"states\": {\"lerp\": 2}}]", 0, "not a JSON object"},
		{"empty.mat", "", 0, "unexpected end of text"},
		// Sparse past the material limit: refused by its size, never read whole.
		{"huge.mat", "{\"states\": {\"lerp\": 2}}", qint64(17) << 20, "larger than the"},
		{"missing.mat", QByteArray(), -1, ""},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		const std::string path = add(c.name, c.content);
		if (c.size > 0)
			ASSERT_TRUE(QFile::resize(folder.file(QString::fromLatin1(c.name)), c.size));
		if (c.size < 0)
			ASSERT_TRUE(QFile::remove(folder.file(QString::fromLatin1(c.name))));
		const int before = warnings();
		const Ptr<Material> material = Materials::createMaterial(path.c_str());
		EXPECT_EQ(material->getState("lerp"), 0);
		EXPECT_EQ(material->getNumTextures(), 0);
		EXPECT_EQ(material->findParameter("phi"), -1);
		EXPECT_EQ(warnings(), before + 1) << "once, not on every look";
		EXPECT_NE(lastWarning().find(c.reason), std::string::npos) << lastWarning();
		EXPECT_NE(lastWarning().find(path), std::string::npos) << lastWarning();
	}
}

TEST_F(MaterialFileValues, AnUnreadableParentOrALoopKeepsWhatWasReadWithAWarning)
{
	const std::string damaged = add("damaged.mat", "{");
	const Ptr<Material> orphan =
		Materials::createMaterial(add("orphan.mat", child(damaged, R"("states": {"lerp": 2})")).c_str());
	EXPECT_EQ(orphan->getState("lerp"), 2);
	EXPECT_EQ(warnings(), 1);
	EXPECT_NE(lastWarning().find("a parent of"), std::string::npos) << lastWarning();
	EXPECT_NE(lastWarning().find(damaged), std::string::npos) << lastWarning();

	// Two files naming each other: the walk ends rather than running on.
	folder.write("a.mat", "{}");
	const Orvanta::OGUID a = Orvanta::OGUID::generate();
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("a.mat", a));
	const std::string b = add("b.mat", child(Orvanta::FileSystem::guidToPath(a).str(), R"("states": {"b": 1})"));
	folder.write("a.mat", child(b, R"("states": {"a": 1})"));
	const Ptr<Material> looped = Materials::createMaterial("a.mat");
	EXPECT_EQ(looped->getState("a"), 1);
	EXPECT_EQ(looped->getState("b"), 1);
	EXPECT_EQ(warnings(), 2);
	EXPECT_NE(lastWarning().find("parent chain"), std::string::npos) << lastWarning();
}

TEST_F(MaterialFileValues, AReloadReadsTheFileAgainAndKeepsUnsavedChanges)
{
	const std::string path = add("m.mat", R"({"parameters": {"roughness": 1, "phi": 1}, "states": {"lerp": 0}})");
	const Ptr<Material> material = Materials::loadMaterial(path.c_str());
	material->setParameterFloat("phi", 8.0f);
	material->setState("extra", 3);
	folder.write("m.mat", R"({"parameters": {"roughness": 0.25, "phi": 1}, "states": {"lerp": 1}})");
	EXPECT_EQ(material->getParameterFloat("roughness"), 1.0f) << "read once until the file is said to change";

	Materials::reloadMaterial(path.c_str());
	EXPECT_EQ(material->getParameterFloat("roughness"), 0.25f);
	EXPECT_EQ(material->getState("lerp"), 1);
	EXPECT_EQ(material->getParameterFloat("phi"), 8.0f);
	EXPECT_EQ(material->getState("extra"), 3);
	EXPECT_EQ(material->findParameter("roughness"), 0) << "the indexes stay while the file's names do";
	EXPECT_EQ(material->findParameter("phi"), 1);
}

TEST_F(MaterialFileValues, AnExpressionIsTextAndLeavesTheNumberAsItWas)
{
	const Ptr<Material> material =
		Materials::createMaterial(add("m.mat", R"({"parameters": {"phi": 3, "offset": [1, 2, 3]}})").c_str());
	const int phi = material->findParameter("phi");
	material->setParameterExpression(phi, "vec3(0.00,1.25,-0.50)");
	EXPECT_EQ(material->getParameterExpression(phi).str(), "vec3(0.00,1.25,-0.50)");
	EXPECT_EQ(material->getParameterFloat("phi"), 3.0f);
	material->setParameterFloat("phi", 4.0f);
	EXPECT_EQ(material->getParameterExpression(phi).str(), "") << "a float setter makes it a number again";
	EXPECT_EQ(material->getParameterFloat("phi"), 4.0f);
	material->setParameterExpression(phi, nullptr);
	EXPECT_EQ(material->getParameterExpression(phi).str(), "");
}

TEST_F(MaterialFileValues, FindMaterialByGUIDIsTheFilesMaterial)
{
	const std::string path = add("m.mat", "{}");
	const Orvanta::OGUID guid = Orvanta::FileSystem::getGUID(path.c_str());
	const Ptr<Material> material = Materials::findMaterialByGUID(guid);
	ASSERT_TRUE(material);
	EXPECT_EQ(material, Materials::findMaterialByFileGUID(guid));
	EXPECT_EQ(material, Materials::findMaterial("m.mat"));
	EXPECT_EQ(material->getGUID(), guid);
	EXPECT_FALSE(Materials::findMaterialByGUID(Orvanta::FileSystem::getGUID("nothing.mat")));
	add("notes.txt", "{}");
	EXPECT_FALSE(Materials::findMaterialByGUID(Orvanta::FileSystem::getGUID("notes.txt")));
}

TEST_F(MaterialFileValues, APassMaterialHoldsOnlyWhatCodeSets)
{
	folder.write("Test::probe", R"({"states": {"lerp": 2}})");
	const Ptr<Material> pass = Material::createPass("Test::probe", [](const Material &, const Orvanta::PassIO &) {});
	EXPECT_EQ(pass->getState("lerp"), 0) << "a file named like the pass is no file of it";
	EXPECT_EQ(pass->findParameter("lerp"), -1);
	pass->setState("lerp", 1);
	EXPECT_EQ(pass->getState("lerp"), 1);
	Orvanta::String error;
	EXPECT_FALSE(pass->save(&error));
	EXPECT_EQ(error.str(), "Can't save material \"Test::probe\": it is made in code and has no file");
	EXPECT_EQ(warnings(), 0);
}
