// A runtime over the recording host, with a helper that fills the variable store from slot 1.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "expr/runtime.h"
#include "fake_host.h"

namespace plovix::test {

class RuntimeTest : public ::testing::Test {
protected:
    FakeHost host;
    Runtime rt{host};

    void store(std::initializer_list<const char*> entries) {
        int slot = 1;
        for (const char* entry : entries)
            rt.VariableArray[slot++] = entry;
    }
};

} // namespace plovix::test
