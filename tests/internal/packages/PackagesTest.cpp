#include <packages/PackageImport.h>

#include "LogLines.h"

#include <gtest/gtest.h>

namespace
{

TEST(PackageImport, UnknownGuidIsLoggedAndTheCallableNotRun)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	bool closed = false;
	const Orvanta::OGUID guid(1, 2, 3, 4, 5);
	pkg::import_package_by_guid(nullptr, nullptr, nullptr, guid, [&closed] { closed = true; });
	EXPECT_FALSE(closed);
	EXPECT_EQ(errors.countStartingWith(
				  QStringLiteral("Packages: no package file for GUID %1").arg(guid.makeString().get())),
		1);
}

} // namespace
