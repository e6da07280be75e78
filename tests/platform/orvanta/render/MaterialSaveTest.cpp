#include "MaterialFileFixture.h"

#include "ImpostorBaseMaterials.h"

#include <Orvanta/FileSystemMount.h>
#include <Orvanta/Image.h>
#include <Orvanta/Material.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <limits>

using Orvanta::Image;
using Orvanta::Material;
using Orvanta::Materials;
using Orvanta::Ptr;

namespace
{

// A version-1 ".texture" of one colour.
QByteArray solidTexture(int width, int height, std::initializer_list<int> rgba)
{
	QByteArray bytes("OTEX");
	for (uint32_t value : {1u, uint32_t(width), uint32_t(height), 25u, 0u, 0u, 0u})
		for (int i = 0; i < 4; ++i)
			bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
	for (int i = 0; i < width * height; ++i)
		for (int v : rgba)
			bytes.append(static_cast<char>(v));
	return bytes;
}

class MaterialSave : public MaterialFileFixture
{
protected:
	// The grass base in the core data and a child of it, as copying an asset as a child makes it.
	void SetUp() override
	{
		MaterialFileFixture::SetUp();
		QString error;
		ASSERT_TRUE(ImpostorBaseMaterials::write(folder.path(), &error)) << error.toStdString();
		base_ = add("core/materials/grass_impostor_base.mat", folder.read("core/materials/grass_impostor_base.mat"));
		baseBytes_ = folder.read("core/materials/grass_impostor_base.mat");
		childPath_ = add("impostors/pine_impostor_material.mat",
			QJsonDocument(QJsonObject{{"format", 1}, {"parent", QString::fromStdString(base_)}}).toJson());
	}

	QJsonObject childJson() const
	{
		return QJsonDocument::fromJson(folder.read("impostors/pine_impostor_material.mat")).object();
	}
	// Hidden temporaries a write would leave beside the file.
	QStringList leftovers() const
	{
		return QDir(folder.file("impostors")).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp"));
	}

	std::string base_;
	QByteArray baseBytes_;
	std::string childPath_;
};

} // namespace

TEST_F(MaterialSave, TheToolsEditsAreSavedIntoTheChildAndComeBackAfterAReload)
{
	const std::string texture = add("impostors/pine_albedo.texture", solidTexture(4, 4, {200, 100, 0, 255}));
	const Orvanta::OGUID guid = Orvanta::FileSystem::getGUID(childPath_.c_str());
	Ptr<Material> material = Materials::findMaterialByGUID(guid);
	ASSERT_TRUE(material);
	Materials::flushShadersCompiling();
	ASSERT_TRUE(material->isPrepared());
	EXPECT_TRUE(material->getShading()->albedo_mips.empty());

	material->setTransparent(1);
	material->setBlendSrcFunc(0);
	material->setBlendDestFunc(0);
	const int albedo = material->findTexture("albedo");
	ASSERT_GE(albedo, 0);
	material->setTexturePath(albedo, texture.c_str());
	material->setState("lerp", 2);
	ASSERT_GE(material->findParameter("phi"), 0);
	material->setParameterFloat("phi", 8.0f);
	material->setParameterFloat("size", 0.1f);
	const int pivot = material->findParameter("pivot_offset");
	ASSERT_GE(pivot, 0);
	material->setParameterExpression(pivot, "vec3(0.00,1.25,-0.50)");
	const int order = material->findParameter("size");

	Orvanta::String error;
	ASSERT_TRUE(material->save(&error)) << error.get();
	EXPECT_EQ(folder.read("core/materials/grass_impostor_base.mat"), baseBytes_) << "the parent is never written";
	EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
	const QJsonObject expected{
		{"format", 1},
		{"parent", QString::fromStdString(base_)},
		{"textures", QJsonObject{{"albedo", QString::fromStdString(texture)}}},
		{"states", QJsonObject{{"lerp", 2}}},
		{"parameters", QJsonObject{{"phi", 8}, {"size", 0.1}, {"pivot_offset", "vec3(0.00,1.25,-0.50)"}}},
		{"transparent", 1},
		{"blend_src_func", 0},
		{"blend_dest_func", 0},
	};
	EXPECT_EQ(childJson(), expected) << folder.read("impostors/pine_impostor_material.mat").toStdString();
	EXPECT_TRUE(folder.read("impostors/pine_impostor_material.mat").contains("\"size\": 0.1,"))
		<< "a float is written by its shortest decimal";

	// Prepared again from the saved file: the new albedo shows.
	Materials::flushShadersCompiling();
	ASSERT_FALSE(material->getShading()->albedo_mips.empty());
	EXPECT_EQ(material->getColor(), Image::pack(200, 100, 0));

	// A new engine run reads it all back, the base's values under it.
	Materials::shutdown();
	material = Materials::findMaterialByGUID(guid);
	EXPECT_EQ(material->getTransparent(), 1);
	EXPECT_EQ(material->getTexturePath(material->findTexture("albedo")).str(), texture);
	EXPECT_EQ(material->getTexturePath(material->findTexture("normal")).str(), "");
	EXPECT_EQ(material->getState("lerp"), 2);
	EXPECT_EQ(material->getState("lerp_mode"), 0);
	EXPECT_EQ(material->getParameterFloat("phi"), 8.0f);
	EXPECT_EQ(material->getParameterFloat("size"), 0.1f);
	EXPECT_EQ(material->getParameterFloat("roughness"), 1.0f);
	EXPECT_EQ(material->getParameterExpression(material->findParameter("pivot_offset")).str(), "vec3(0.00,1.25,-0.50)");
	EXPECT_NE(material->findParameter("size"), order) << "the child's own parameters now come first";
	EXPECT_EQ(warnings(), 0);
}

TEST_F(MaterialSave, NothingIsWrittenWhenTheContentWouldNotChange)
{
	// Written by hand on one line: any write would reformat it.
	const QByteArray compact = R"({"parameters":{"roughness":1,"offset":[1,2,3]},"states":{"lerp":0},"transparent":1})";
	const std::string path = add("compact.mat", compact);
	const struct
	{
		const char *name;
		std::function<void(Material &)> edit;
	} cases[] = {
		{"no setter", [](Material &) {}},
		{"the same values",
			[](Material &m) {
				m.setParameterFloat("roughness", 1.0f);
				m.setParameterFloat4("offset", Orvanta::Math::vec4(1, 2, 3, 0));
				m.setState("lerp", 0);
				m.setTransparent(1);
			}},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		const Ptr<Material> material = Materials::createMaterial(path.c_str());
		c.edit(*material);
		Orvanta::String error;
		EXPECT_TRUE(material->save(&error)) << error.get();
		EXPECT_EQ(folder.read("compact.mat"), compact);
		EXPECT_EQ(Materials::getNumPreparing(), 0) << "an unchanged file is not prepared again";
	}
	EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(".tmp").isEmpty());
}

TEST_F(MaterialSave, OnlyTheChangedValuesAreWrittenTheRestOfTheObjectKept)
{
	const std::string path = add("kept.mat", R"({"format": 1, "name": "kept", "custom": {"note": "é \"q\"", "n": [1.5, null, true]},
		"textures": {"albedo": "a.texture"}, "parameters": {"uv_scale": [8, 8], "twice": 1, "twice": 2}, "states": 5})");
	const Ptr<Material> material = Materials::createMaterial(path.c_str());
	material->setParameterFloat("twice", 3.0f);
	material->setState("lerp", 1);
	material->setParameterFloat4("uv_scale", Orvanta::Math::vec4(4, 2, 9, 9));
	Orvanta::String error;
	ASSERT_TRUE(material->save(&error)) << error.get();
	const QByteArray saved = folder.read("kept.mat");
	const QJsonObject json = QJsonDocument::fromJson(saved).object();
	EXPECT_EQ(json.value("custom").toObject(),
		(QJsonObject{{"note", QString::fromUtf8("é \"q\"")}, {"n", QJsonArray{1.5, QJsonValue(), true}}}));
	EXPECT_EQ(json.value("textures").toObject(), (QJsonObject{{"albedo", "a.texture"}}));
	EXPECT_EQ(json.value("parameters").toObject().value("uv_scale"), (QJsonArray{4, 2})) << "a list keeps its length";
	EXPECT_EQ(json.value("states").toObject(), (QJsonObject{{"lerp", 1}})) << "a states value that was no object";
	EXPECT_TRUE(saved.contains("\"twice\": 1,\n")) << saved.toStdString();
	EXPECT_TRUE(saved.contains("\"twice\": 3\n")) << "the last of a repeated name, as readers take it";
	EXPECT_LT(saved.indexOf("\"format\""), saved.indexOf("\"name\""));
	EXPECT_LT(saved.indexOf("\"name\""), saved.indexOf("\"custom\"")) << "members keep their order";
}

TEST_F(MaterialSave, AFailedSaveLeavesTheFileAndKeepsTheChanges)
{
	const Ptr<Material> material = Materials::createMaterial(childPath_.c_str());
	material->setState("lerp", 2);
	const QByteArray before = folder.read("impostors/pine_impostor_material.mat");
	Orvanta::String error;

	material->setParameterFloat("phi", std::numeric_limits<float>::quiet_NaN());
	EXPECT_FALSE(material->save(&error));
	EXPECT_EQ(error.str(), "Can't save material \"" + childPath_ + "\": parameter \"phi\" is not a finite number");
	EXPECT_EQ(folder.read("impostors/pine_impostor_material.mat"), before);
	material->setParameterFloat("phi", 8.0f);

	folder.write("impostors/pine_impostor_material.mat", "{\"parent\": ");
	EXPECT_FALSE(material->save(&error));
	EXPECT_EQ(error.str(), "Can't save material \"" + childPath_ + "\": line 1, column 12: unexpected end of text");
	EXPECT_EQ(folder.read("impostors/pine_impostor_material.mat"), "{\"parent\": ");
	EXPECT_TRUE(leftovers().isEmpty());

	folder.write("impostors/pine_impostor_material.mat", before);
	ASSERT_TRUE(material->save(&error)) << error.get();
	EXPECT_EQ(childJson().value("states").toObject(), (QJsonObject{{"lerp", 2}})) << "the changes waited for a save";
	EXPECT_EQ(childJson().value("parameters").toObject(), (QJsonObject{{"phi", 8}}));
}

TEST_F(MaterialSave, AMaterialOfAReadOnlyMountIsNotWritten)
{
	folder.write("shipped/locked.mat", R"({"states": {"lerp": 0}})");
	ASSERT_TRUE(Orvanta::FileSystem::mountFolder(folder.file("shipped").toUtf8().constData(), "shipped/",
		Orvanta::FileSystemMount::ACCESS_READONLY));
	const Ptr<Material> material = Materials::createMaterial("shipped/locked.mat");
	material->setState("lerp", 1);
	Orvanta::String error;
	EXPECT_FALSE(material->save(&error));
	EXPECT_EQ(error.str(), "Can't save material \"shipped/locked.mat\": its folder is read-only");
	EXPECT_EQ(folder.read("shipped/locked.mat"), R"({"states": {"lerp": 0}})");
}

TEST_F(MaterialSave, ExpressionTextsComeBackAsWritten)
{
	const char *const texts[] = {"vec3(0.00,1.25,-0.50)", "a \"quoted\" \\ text", "tab\there\nnew line", "ünïcödé", ""};
	for (const char *text : texts)
	{
		SCOPED_TRACE(text);
		Ptr<Material> material = Materials::createMaterial(childPath_.c_str());
		const int pivot = material->findParameter("pivot_offset");
		material->setParameterExpression(pivot, text);
		Orvanta::String error;
		ASSERT_TRUE(material->save(&error)) << error.get();
		EXPECT_EQ(childJson().value("parameters").toObject().value("pivot_offset").toString(), QString::fromUtf8(text));
		Materials::shutdown();
		material = Materials::createMaterial(childPath_.c_str());
		EXPECT_EQ(material->getParameterExpression(material->findParameter("pivot_offset")).str(), text);
	}
}
