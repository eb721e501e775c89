// The UI tests share one QApplication, created only when tests run (listing them needs no display).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <memory>

namespace {

class AmbienteQt : public ::testing::Environment {
 public:
  void SetUp() override {
    // Numbers in the fields are read and written with the C locale's '.' whatever the machine's.
    QLocale::setDefault(QLocale::c());
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char nome_[8] = "test_ui";
  char* argv_[2] = {nome_, nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new AmbienteQt);
  return RUN_ALL_TESTS();
}
