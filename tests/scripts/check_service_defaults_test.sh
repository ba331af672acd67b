#!/usr/bin/env bash
# scripts/check_service_defaults.py against small trees. Each case builds a
# tree of the files given as PATH=TEXT (TEXT through printf %b), runs the
# script on it and compares its status and its output.
#   check_service_defaults_test.sh CHECK_SCRIPT
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME WANT_STATUS WANT_OUTPUT PATH=TEXT...
check() {
  local name=$1 want_status=$2 want=$3
  shift 3
  local tree=$work/$name
  mkdir -p "$tree/src" "$tree/scripts"
  local spec
  for spec in "$@"; do
    mkdir -p "$(dirname "$tree/${spec%%=*}")"
    printf '%b' "${spec#*=}" >>"$tree/${spec%%=*}"
  done
  local got status
  got=$(python3 "$script" "$tree" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || [ "$got" != "$want" ]; then
    printf 'FAIL %s: status %s (want %s)\n--- output\n%s\n--- wanted\n%s\n' "$name" "$status" "$want_status" \
      "$got" "$want"
    failures=$((failures + 1))
  fi
}

# An interface whose slot the code reads: what its defaults do, and who
# overrides them.
iface='// A host.\nclass IHost {\npublic:\n    static constexpr const char* kServiceName = "IHost";\n    virtual ~IHost() = default;\n    virtual void Ping() {}\n    virtual bool Ready() const { return false; }\n    virtual int32_t Tile(int32_t mapId) const { return mapId; }\n    virtual engine::Color Tint() const { return engine::Color(1, 1, 1, 1); }\n    virtual bool InBand(int32_t m) const { return m >= 10 && m <= 20; }\n    virtual std::string Name() const { return "none"; }\n    virtual int32_t Count() const { return -1; }\n    virtual void Log(const std::string& t) { engine::Debug::Log(t); }\n    virtual void Pure() = 0;\n};\n'
caller='void Use() { if (auto* h = engine::Service<IHost>::Get()) h->Ping(); }\n'

check listed 1 \
  'src/a/Host.h:6: IHost::Ping does nothing by default and no provider overrides it
src/a/Host.h:7: IHost::Ready does nothing by default and no provider overrides it
src/a/Host.h:8: IHost::Tile does nothing by default and no provider overrides it
src/a/Host.h:9: IHost::Tint does nothing by default and no provider overrides it
src/a/Host.h:11: IHost::Name does nothing by default and no provider overrides it
src/a/Host.h:12: IHost::Count does nothing by default and no provider overrides it' \
  "src/a/Host.h=$iface" "src/a/Use.cpp=$caller"

# Overridden directly or through a class between: nothing to list.
check overridden 0 '' \
  "src/a/Host.h=$iface" "src/a/Use.cpp=$caller" \
  'src/b/Impl.cpp=class Base : public IHost {\npublic:\n    void Ping() override {}\n    bool Ready() const override { return true; }\n};\nclass Impl final : public Base {\n    int32_t Tile(int32_t) const override;\n    engine::Color Tint() const override;\n    std::string Name() const override { return "x"; }\n    int32_t Count() const override;\n    void Pure() override {}\n};\n'

# A slot read through a function template of the interface counts.
check through_helper 1 \
  'src/a/Host.h:6: IHost::Ping does nothing by default and no provider overrides it' \
  "src/a/Host.h=$iface" \
  'src/a/Use.cpp=template <class I>\nI* Hook() {\n    return engine::Service<I>::Find();\n}\nvoid Use() { Hook<IHost>(); }\n' \
  'src/b/Impl.cpp=class Impl final : public IHost {\n    bool Ready() const override;\n    int32_t Tile(int32_t) const override;\n    engine::Color Tint() const override;\n    std::string Name() const override;\n    int32_t Count() const override;\n};\n'

# An interface nobody reads is not looked at; comments and strings do not count.
check unread 0 '' \
  "src/a/Host.h=$iface" 'src/a/Use.cpp=// engine::Service<IHost>::Get()\nconst char* t = "Service<IHost>::Find()";\n'

# The allow-list excuses its entries, and an entry that excuses nothing fails.
check allowed 0 '' \
  "src/a/Host.h=$iface" "src/a/Use.cpp=$caller" \
  'scripts/service_defaults_allowed.txt=# reasons\nIHost::Ping   its design says it does nothing\nIHost::Ready  the same\nIHost::Tile   the same\nIHost::Tint   the same\nIHost::Name   the same\nIHost::Count  the same\n'
check stale_entry 1 \
  'scripts/service_defaults_allowed.txt:2: IHost::Gone is no longer a default that does nothing unoverridden; take it out' \
  "src/a/Host.h=$iface" "src/a/Use.cpp=$caller" \
  'scripts/service_defaults_allowed.txt=IHost::Ping   x\nIHost::Gone   y\nIHost::Ready  x\nIHost::Tile x\nIHost::Tint x\nIHost::Name x\nIHost::Count x\n'
check bad_entry 2 \
  'check_service_defaults: '"$work"'/bad_entry/scripts/service_defaults_allowed.txt:1: expected "Interface::Method reason", got "IHost::Ping"' \
  "src/a/Host.h=$iface" "src/a/Use.cpp=$caller" 'scripts/service_defaults_allowed.txt=IHost::Ping\n'

[ "$failures" -eq 0 ] && echo "check_service_defaults: every case as expected"
exit $((failures > 0))
