# Run as a script whenever a source changes: writes OUTPUT, which defines the stamp of platform/BuildTime.h.
# string(TIMESTAMP) honours SOURCE_DATE_EPOCH.
string(TIMESTAMP stamp "%Y/%m/%d\\n%H:%M:%S" UTC)
file(WRITE ${OUTPUT} "#include \"platform/BuildTime.h\"\nconst char* vellmoor::BuildTime() { return \"${stamp}\"; }\n")
