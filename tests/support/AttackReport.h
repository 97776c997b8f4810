// Notes an attack on the program that the running test case withstood, for
// the reliability figures (tools/reliability-report.sh counts the lines).
#pragma once

#include <QTest>

#include <cstdio>

inline void ReportAttack(const char* attack)
{
    if (QTest::currentTestFailed())
        return;
    const char* tag = QTest::currentDataTag();
    std::printf("RELIABILITY attack=%s%s%s withstood\n", attack, tag ? ": " : "", tag ? tag : "");
    std::fflush(stdout);
}
