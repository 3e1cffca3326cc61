.pragma library

// Shared by every SpectrallTestCase of a test file: true while one of them
// runs its test functions.
var busy = false
