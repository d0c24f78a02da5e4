namespace ZEL::XSkills {
// The extra-skill component installs itself only under its own conditions, which
// need the other actor-value plugin; until that is built it stays out.
void Initialize() {}
}  // namespace ZEL::XSkills
