// postscript_pdf.h — the knot as a PDF file: the picture is written as a scratch EPS and handed to an
// outside converter, run with an argument vector.
#pragma once

#include <string>

// the converter program; "not set" runs ghostscript from the search path as ps2pdf would
extern std::string eps2pdf_converter_path;

// writes the current knot as the PDF file named (".pdf" appended unless there, case ignored; "knot"
// when name is null); replies "PDF written to `%s'." only when the converter succeeded
void output_knot_as_PDF(const char* name);
