#pragma once
// The visitors of a project block as the device kind table calls them: the field list in each kind's
// folder (CampiProgetto*.h) walked through one interface, so that each kind's entry is a plain
// function and the readers and writers need no switch on the kind. VisitaBlocco fills a record
// (binary reader, JSON reader), VisitaBloccoConst looks at one (binary writer, JSON writer).

#include <cstdint>
#include <string>

namespace sizerion::core {

class VisitaBlocco {
 public:
  virtual ~VisitaBlocco() = default;
  virtual void Byte(const char* campo, std::uint8_t& x) = 0;
  virtual void Flag(const char* campo, bool& x) = 0;
  virtual void Integer(const char* campo, std::int32_t& x) = 0;
  virtual void Riservato(const char* campo, std::int32_t& x) = 0;
  virtual void Single(const char* campo, float& x) = 0;
  virtual void Stringa(const char* campo, std::string& x) = 0;
  // The optional last field of the gripper, rotary and shock absorber blocks.
  virtual void UltimoInteger(const char* campo, std::int32_t& x) = 0;
  virtual void UltimoSingle(const char* campo, float& x) = 0;
};

class VisitaBloccoConst {
 public:
  virtual ~VisitaBloccoConst() = default;
  virtual void Byte(const char* campo, std::uint8_t x) = 0;
  virtual void Flag(const char* campo, bool x) = 0;
  virtual void Integer(const char* campo, std::int32_t x) = 0;
  virtual void Riservato(const char* campo, std::int32_t x) = 0;
  virtual void Single(const char* campo, float x) = 0;
  virtual void Stringa(const char* campo, const std::string& x) = 0;
  virtual void UltimoInteger(const char* campo, std::int32_t x) = 0;
  virtual void UltimoSingle(const char* campo, float x) = 0;
};

}  // namespace sizerion::core
