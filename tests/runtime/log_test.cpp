// The debug log: the file keeps the last run's log beside it and stamps each
// line, lines reach the file in batches (at a flush, at exit, on a crash), and
// the terminal shows warnings and errors unless verbose.
#include "runtime/log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "harness/harness.h"

namespace {

using testing_support::ReadWholeFile;

// A harness for its folders; the log file lives in its save folder.
class LogFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    rt::LogCloseFile();
    rt::LogVerbose(false);
  }
  testing_support::Harness h_;
  const std::string dir_ = h_.save_dir();
  const std::string path_ = dir_ + "/debug.log";
};

TEST_F(LogFileTest, ThePreviousRunsLogIsKeptAndEachLineCarriesItsTime) {
  std::ofstream(path_) << "the last run\n";
  std::ofstream(path_ + ".1") << "the run before\n";
  rt::LogToFile(path_);
  rt::Log("first line");
  rt::LogWarning("files: something is off");
  EXPECT_EQ(ReadWholeFile(path_), "");  // nothing written line by line
  rt::LogFlush();
  const std::string text = ReadWholeFile(path_);
  EXPECT_TRUE(std::regex_match(
      text,
      std::regex(
          R"(\[ *\d+\.\d{3}\] first line\n\[ *\d+\.\d{3}\] warning: files: something is off\n)")))
      << text;
  EXPECT_EQ(ReadWholeFile(path_ + ".1"), "the last run\n");

  rt::LogCloseFile();
  rt::LogToFile(path_);  // the next run
  rt::LogCloseFile();
  EXPECT_EQ(ReadWholeFile(path_ + ".1"), text);
  EXPECT_EQ(ReadWholeFile(path_), "");
}

// What a process logged reaches the file when it exits without closing the
// log, and when it dies of a fault.
TEST_F(LogFileTest, ExitAndCrashWriteWhatTheBufferHolds) {
  for (const bool crash : {false, true}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      rt::LogToFile(path_);
      rt::Log("the last words");
      if (crash) raise(SIGSEGV);
      std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string text = ReadWholeFile(path_);
    EXPECT_NE(text.find("] the last words\n"), std::string::npos) << crash;
    if (crash) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);  // it still dies of it
      EXPECT_NE(text.find("[crash] fatal signal 11\n"), std::string::npos) << text;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
}

TEST_F(LogFileTest, TheTerminalShowsWarningsAndErrorsUnlessVerbose) {
  const std::string out = dir_ + "/stderr.txt";
  std::fflush(stderr);
  const int saved = dup(2);
  std::FILE* f = std::fopen(out.c_str(), "w");
  ASSERT_NE(f, nullptr);
  dup2(fileno(f), 2);
  rt::LogToStderr(true);
  rt::Log("an info line");
  rt::LogWarning("a warning");
  rt::LogError("an error");
  rt::LogVerbose(true);
  rt::Log("a verbose line");
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(f);
  const std::string text = ReadWholeFile(out);
  EXPECT_TRUE(std::regex_match(
      text,
      std::regex(R"(warning: a warning\nerror: an error\n\[ *\d+\.\d{3}\] a verbose line\n)")))
      << text;
}

}  // namespace
