#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/MetaFile.h>

#include <gtest/gtest.h>

namespace
{

as::MetaData sample()
{
	as::MetaData meta;
	meta.guid = Orvanta::OGUID(1, 2, 3, 4, 5);
	meta.type = as::ASSET_TYPE_TEXTURE;
	meta.importParameters.set("preset", "normal");
	meta.sourceCustom.set("note", "x");
	as::MetaRuntime runtime;
	runtime.guid = Orvanta::OGUID(6, 7, 8, 9, 10);
	runtime.type = as::RUNTIME_TYPE_TEXTURE;
	runtime.primary = true;
	runtime.extension = "texture";
	runtime.name = QString::fromUtf8("grüß.png (texture)");
	runtime.custom.set("lod", 2);
	meta.runtimes.append(runtime);
	return meta;
}

TEST(MetaFile, SidecarRoundTrip)
{
	const as::MetaData meta = sample();
	as::MetaData read;
	QString error;
	ASSERT_TRUE(as::MetaFile::read(as::MetaFile::write(meta), &read, &error)) << error.toStdString();
	EXPECT_EQ(read.guid, meta.guid);
	EXPECT_EQ(read.type, meta.type);
	EXPECT_EQ(read.version, as::ASSET_VERSION);
	EXPECT_EQ(read.importParameters, meta.importParameters);
	EXPECT_EQ(read.sourceCustom, meta.sourceCustom);
	EXPECT_EQ(read.runtimes, meta.runtimes);
}

TEST(MetaFile, RuntimeSidecarRoundTrip)
{
	as::RuntimeMetaData meta;
	meta.guid = Orvanta::OGUID(6, 7, 8, 9, 10);
	meta.assetGuid = Orvanta::OGUID(1, 2, 3, 4, 5);
	meta.type = as::RUNTIME_TYPE_TEXTURE;
	meta.source = "textures/grass.png";
	as::RuntimeMetaData read;
	ASSERT_TRUE(as::MetaFile::read(as::MetaFile::write(meta), &read, nullptr));
	EXPECT_EQ(read.guid, meta.guid);
	EXPECT_EQ(read.assetGuid, meta.assetGuid);
	EXPECT_EQ(read.type, meta.type);
	EXPECT_EQ(read.source, meta.source);
}

struct BadSidecar
{
	const char *name;
	QByteArray bytes;
	const char *reason;
};

TEST(MetaFile, DamagedSidecarsAreRefusedWithAReasonAndChangeNothing)
{
	const QByteArray guid = "\"0000000100000002000000030000000400000005\"";
	const BadSidecar cases[] = {
		{"empty", "", "not JSON"},
		{"garbage", "\x01\x02garbage{", "not JSON"},
		{"truncated", "{\"guid\": " + guid + ", \"type\": 6", "not JSON"},
		{"array", "[1, 2]", "not a JSON object"},
		{"no guid", "{\"type\": 6}", "\"guid\" is not a GUID"},
		{"short guid", "{\"guid\": \"0001\", \"type\": 6}", "\"guid\" is not a GUID"},
		{"guid as number", "{\"guid\": 5, \"type\": 6}", "\"guid\" is not a GUID"},
		{"type as text", "{\"guid\": " + guid + ", \"type\": \"texture\"}", "\"type\" is not a number"},
		{"negative type", "{\"guid\": " + guid + ", \"type\": -1}", "\"type\" is not a number"},
		{"import not object", "{\"guid\": " + guid + ", \"type\": 6, \"import\": 3}", "\"import\" is not an object"},
		{"runtimes not list", "{\"guid\": " + guid + ", \"type\": 6, \"runtimes\": {}}", "\"runtimes\" is not a list"},
		{"runtime not object", "{\"guid\": " + guid + ", \"type\": 6, \"runtimes\": [3]}", "a runtime is not an object"},
		{"runtime extension with a path", "{\"guid\": " + guid + ", \"type\": 6, \"runtimes\": [{\"guid\": " + guid
			+ ", \"type\": 3, \"extension\": \"../../x\"}]}", "a runtime extension holds a path"},
	};
	for (const BadSidecar &c : cases)
	{
		as::MetaData meta = sample();
		QString error;
		EXPECT_FALSE(as::MetaFile::read(c.bytes, &meta, &error)) << c.name;
		EXPECT_TRUE(error.startsWith(c.reason)) << c.name << ": " << error.toStdString();
		EXPECT_EQ(meta.guid, sample().guid) << c.name << ": the caller's record stays as it was";
		EXPECT_EQ(meta.runtimes, sample().runtimes) << c.name;
	}
}

} // namespace
