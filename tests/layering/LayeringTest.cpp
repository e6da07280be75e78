#include "LayeringCheck.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

std::string joined(const std::vector<std::string> &lines)
{
	std::string text;
	for (const std::string &line : lines)
		text += "  " + line + "\n";
	return text;
}

TEST(Layering, SourceTreeKeepsItsLayers)
{
	const LayeringReport report = check_layering(LAYERING_SOURCE_DIR, QT_INCLUDE_ROOT);
	ASSERT_EQ(report.error, "");
	EXPECT_GT(report.filesScanned, 0);
	EXPECT_TRUE(report.violations.empty()) << "Lower layers reach higher ones:\n" << joined(report.violations);
}

TEST(Layering, AFolderThatIsNoSourceTreeIsAnError)
{
	TempFolder folder;
	const LayeringReport report = check_layering(folder.path().toStdString(), QT_INCLUDE_ROOT);
	EXPECT_NE(report.error.find("Not a source tree"), std::string::npos) << report.error;
}

struct Plant
{
	const char *file;    // relative to the tree; appended to when it exists
	const char *text;
	const char *message; // a part of the one violation expected; empty when the text is allowed
};

// Each row plants one include or link into a copy of the tree and expects the checker to name it.
const Plant PLANTS[] = {
	{"platform/zedaraveri/src/core/Planted.cpp", "#include <build_tool_core/BinaryNames.h>\n",
		"Planted.cpp:1: includes <build_tool_core/BinaryNames.h> of a higher layer (internal/"},
	{"platform/launcher/src/Planted.cpp", "#include <string>\n#include \"presenter/Presenter.h\"\n",
		"Planted.cpp:2: includes \"presenter/Presenter.h\" of a higher layer (apps/editor/src/presenter/Presenter.h)"},
	{"platform/os/src/Planted.cpp", "#include \"../../../apps/editor/src/crash/EditorOptions.h\"\n",
		"of a higher layer (apps/editor/src/crash/EditorOptions.h)"},
	{"internal/packages/src/Planted.cpp", "#include \"crash/EditorOptions.h\"\n",
		"includes \"crash/EditorOptions.h\" of a higher layer (apps/"},
	{"internal/packages/src/Planted.cpp", "#include <zedaraveri/ConfigFile.h>\n#include <Orvanta/String.h>\n", ""},
	{"platform/orvanta/src/Planted.cpp", "#include <QString>\n", "the engine includes Qt <QString>"},
	{"platform/orvanta/src/Planted.cpp", "#include <QtCore/qglobal.h>\n", "the engine includes Qt <QtCore/qglobal.h>"},
	{"platform/orvanta/include/Orvanta/Planted.h", "#include <qstring.h>\n", "the engine includes Qt <qstring.h>"},
	{"platform/orvanta/src/Planted.cpp", "#include <zedaraveri/ConfigFile.h>\n",
		"from outside the engine (platform/zedaraveri/"},
	{"platform/orvanta/src/Planted.cpp", "#include <os/StateFolder.h>\n", "from outside the engine (platform/os/"},
	{"platform/orvanta/src/Planted.cpp", "#include <string>\n#include \"Orvanta/String.h\"\n", ""},
	{"apps/editor/src/cleaner/model/CleanerModel.h", "#include <QWidget>\n",
		"model/CleanerModel.h:1: a model includes the widget header <QWidget>"},
	{"apps/editor/src/cleaner/model/CleanerModel.h", "#include <QtWidgets/QFileDialog>\n",
		"a model includes the widget header <QtWidgets/QFileDialog>"},
	{"apps/editor/src/cleaner/model/CleanerModel.cpp", "#include <QMessageBox>\n",
		"a model includes the widget header <QMessageBox>"},
	{"internal/build_tool_core/src/model/Options.h", "#include <QDialog>\n",
		"a model includes the widget header <QDialog>"},
	{"apps/editor/src/cleaner/model/CleanerModel.h", "#include \"ui_CleanerForm.h\"\n",
		"a model includes the widget header \"ui_CleanerForm.h\""},
	{"apps/editor/src/cleaner/model/CleanerModel.h", "#include <zedaraveri/ConsoleWidget.h>\n",
		"a model includes the widget header <zedaraveri/ConsoleWidget.h> (platform/"},
	{"apps/editor/src/cleaner/model/CleanerModel.h",
		"#include <QString>\n#include <QAbstractItemModel>\n#include <zedaraveri/ConfigFile.h>\n", ""},
	{"platform/zedaraveri/CMakeLists.txt", "target_link_libraries(ZedaraVeri PRIVATE packages)\n",
		"ZedaraVeri links packages of a higher layer (internal/packages/)"},
	{"internal/packages/CMakeLists.txt", "target_link_libraries(packages\n  PUBLIC editor_core) # later\n",
		"packages links editor_core of a higher layer (apps/editor/)"},
	{"platform/orvanta/CMakeLists.txt", "target_link_libraries(Orvanta PRIVATE Qt5::Core)\n",
		"Orvanta links Qt5::Core: the engine links Qt"},
	{"platform/orvanta/CMakeLists.txt", "target_link_libraries(Orvanta PRIVATE OrvantaOs)\n",
		"Orvanta links OrvantaOs from outside the engine (platform/os/)"},
	{"apps/editor/CMakeLists.txt", "target_link_libraries(editor_core PRIVATE packages)\n", ""},
};

TEST(Layering, PlantedReachIsReported)
{
	TempFolder folder;
	const fs::path tree = folder.path().toStdString();
	for (const char *top : {"platform", "internal", "apps"})
		fs::copy(fs::path(LAYERING_SOURCE_DIR) / top, tree / top, fs::copy_options::recursive);
	{
		const LayeringReport clean = check_layering(tree, QT_INCLUDE_ROOT);
		ASSERT_EQ(clean.error, "");
		ASSERT_TRUE(clean.violations.empty()) << joined(clean.violations);
	}
	for (const Plant &plant : PLANTS)
	{
		const fs::path file = tree / plant.file;
		const bool existed = fs::exists(file);
		std::string original;
		if (existed)
		{
			std::ifstream in(file, std::ios::binary);
			original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		}
		fs::create_directories(file.parent_path());
		std::ofstream(file, std::ios::binary) << original << plant.text;

		const LayeringReport report = check_layering(tree, QT_INCLUDE_ROOT);
		const std::string expected = plant.message;
		if (expected.empty())
			EXPECT_TRUE(report.violations.empty()) << plant.file << ": " << plant.text << joined(report.violations);
		else
		{
			ASSERT_EQ(report.violations.size(), 1u) << plant.file << ": " << plant.text << joined(report.violations);
			EXPECT_NE(report.violations.front().find(expected), std::string::npos)
				<< report.violations.front() << "\nexpected: " << expected;
			EXPECT_EQ(report.violations.front().rfind(plant.file, 0), 0u) << report.violations.front();
		}

		if (existed)
			std::ofstream(file, std::ios::binary) << original;
		else
			fs::remove(file);
	}
}

} // namespace
